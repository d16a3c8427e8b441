/*
 * Finds the shortest paths from one vertex over a weight matrix and rebuilds them. Dijkstra fills
 * a distance and a parent for each vertex, going on from the nearest one not yet done. The paths
 * come later, by following the parents back to the start and reversing, so GetPath and
 * PrintSolution need the vectors that Dijkstra filled.
 */
#include "foundation/paths/shortest_paths.h"

#include <fmt/ranges.h>

namespace Orvik {

namespace {

/// From this distance on a vertex counts as out of reach.
constexpr int kTooFar = 1 << 30;

/// The lowest of the nearest vertices that are reached and not yet done; -1 when there is none.
int NearestOpenVertex(const std::vector<int>& distances, const std::vector<bool>& done) {
    int nearest = -1;
    int best = PathResult::kUnreached;
    for (int vertex = 0; vertex < Count(distances); ++vertex) {
        // Starting best at kUnreached rules out unreached vertices, and a tie keeps the lower
        // number.
        if (done[vertex] || distances[vertex] >= best) continue;
        nearest = vertex;
        best = distances[vertex];
    }
    return nearest;
}

}  // namespace

void PathResult::GetPath(int currentVertex, const std::vector<int>& parents, std::vector<int>& path) {
    std::vector<int> backwards;
    // A vertex that is its own parent ends the walk and is left out, while NO_PARENT ends it after
    // the start was taken. Parents {-1, 0, 1} from vertex 2 give 0, 1, 2.
    for (int at = currentVertex; at != DijkstrasAlgorithm::NO_PARENT && parents.at(at) != at; at = parents[at]) {
        if (backwards.size() == parents.size()) throw std::invalid_argument("the parents form a circle");
        backwards.push_back(at);
    }
    path.insert(path.end(), backwards.rbegin(), backwards.rend());
}

std::optional<std::vector<int>> PathResult::GetPath(int to, bool /*log*/) const {
    Log::Info(fmt::format("Path from {} to {}", startVertex, to));
    if (!HasIndex(shortestDistances, to)) return std::nullopt;
    std::vector<int> path;
    GetPath(shortestDistances[to] < kTooFar ? to : startVertex, parents, path);
    return path;
}

void PathResult::PrintSolution() const {
    Log::Info("Vertex\t Distance\tPath");
    for (int vertex = 0; vertex < Count(shortestDistances); ++vertex) {
        if (vertex == startVertex) continue;
        std::vector<int> path;
        GetPath(vertex, parents, path);
        Log::Info(
            fmt::format("{}->{} ({}): {}", startVertex, vertex, shortestDistances[vertex], fmt::join(path, "->")));
    }
}

PathResult DijkstrasAlgorithm::Dijkstra(const Grid<int>& adjacencyMatrix, int startVertex, bool logPath) {
    const int count = adjacencyMatrix.Cols();
    PathResult result{startVertex, std::vector(count, PathResult::kUnreached), std::vector(count, 0)};
    std::vector<int>& distances = result.shortestDistances;
    // The checked access rejects a start outside the matrix before the unchecked write to parents.
    distances.at(startVertex) = 0;
    result.parents[startVertex] = NO_PARENT;

    std::vector done(count, false);
    for (int from = startVertex; from >= 0; from = NearestOpenVertex(distances, done)) {
        done[from] = true;
        for (int to = 0; to < count; ++to) {
            const int weight = adjacencyMatrix.At(from, to);
            // Comparing with the difference means that the sum below cannot overflow. It also
            // skips finished vertices: their distance is not above that of `from`, so the
            // difference is 0 or less.
            if (weight <= 0 || weight >= distances[to] - distances[from]) continue;
            distances[to] = distances[from] + weight;
            result.parents[to] = from;
        }
    }
    if (logPath) result.PrintSolution();
    return result;
}

PathResult DijkstrasAlgorithm::Example() {
    constexpr int kVertices = 9;
    constexpr struct {
        int from, to, weight;
    } kEdges[] = {{0, 1, 4}, {0, 7, 8},  {1, 2, 8},  {1, 7, 11}, {2, 3, 7}, {2, 5, 4}, {2, 8, 2},
                  {3, 4, 9}, {3, 5, 14}, {4, 5, 10}, {5, 6, 2},  {6, 7, 1}, {6, 8, 6}, {7, 8, 7}};

    Grid<int> matrix(kVertices, kVertices);
    // Mirroring makes each edge usable both ways; vertex 5 is reached by 0, 7, 6, 5 at 8 + 1 + 2 =
    // 11.
    for (const auto& [from, to, weight] : kEdges) matrix.At(from, to) = matrix.At(to, from) = weight;
    return Dijkstra(matrix, 0, true);
}

}  // namespace Orvik

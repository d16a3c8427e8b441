#pragma once

#include "foundation/collections/grid.h"

namespace Orvik {

/// The shortest paths from one vertex to all others.
struct PathResult {
    static constexpr int kUnreached = std::numeric_limits<int>::max();

    int startVertex = 0;
    std::vector<int> shortestDistances;
    /// The vertex before each on its path: `NO_PARENT` for the start, and 0 for one that was not reached.
    std::vector<int> parents;

    /// Appends the vertices from the start to `currentVertex`.
    static void GetPath(int currentVertex, const std::vector<int>& parents, std::vector<int>& path);
    /// The start alone when `to` cannot be reached, and nothing when it is no vertex. It always logs a line.
    std::optional<std::vector<int>> GetPath(int to, bool log = false) const;
    void PrintSolution() const;
};

namespace DijkstrasAlgorithm {

inline constexpr int NO_PARENT = -1;

/// Entry [u, v] is the weight of the edge from u to v; 0 or less means that there is none. Of equally short routes the
/// first one found stays.
PathResult Dijkstra(const Grid<int>& adjacencyMatrix, int startVertex, bool logPath = false);

/// Solves and prints a graph of nine vertices.
PathResult Example();

}  // namespace DijkstrasAlgorithm

}  // namespace Orvik

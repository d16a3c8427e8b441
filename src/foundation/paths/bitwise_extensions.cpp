/*
 * Turns a grid of cells with open and closed sides into a graph of slides and searches it. The
 * diagram functions set and clear side bits, CalculateEdges follows the open sides from cell to
 * cell, and CalculateEdgesMatrix makes the result a square matrix for GetPath and DFS. Blocks must
 * therefore be in the diagram before edges are calculated; changing it later leaves an existing
 * matrix as it was.
 */
#include "foundation/paths/bitwise_extensions.h"

#include "foundation/collections/grid_helpers.h"
#include "foundation/grid/point_extension.h"
#include "foundation/paths/shortest_paths.h"

namespace Orvik::BitwiseExtensions {

using namespace MyArrayExtensions;

namespace {

int SideTowards(Point from, Point to) { return static_cast<int>(Point::GetDirection(from, to)); }

}  // namespace

Grid<int> GetStartBlockDiagram(int col, int row) {
    Grid<int> diagram(col, row);
    for (const Point cell : GetPoints(diagram)) {
        for (const Point neighbour : cell.GetAdjacents(diagram)) diagram[cell] |= SideTowards(cell, neighbour);
    }
    return diagram;
}

Grid<int> GetBlockDiagram(const Grid<bool>& fillDiagram, int twoWayBlockFlag) {
    Grid<int> blocks(fillDiagram.Cols(), fillDiagram.Rows());
    for (const Point cell : MyPoints(fillDiagram, std::identity())) {
        blocks[cell] |= twoWayBlockFlag;
        for (const Point neighbour : cell.GetAdjacents(blocks)) {
            // The neighbour gets the side that faces back, so the wall holds from both directions;
            // sides missing from the flag leave the neighbour alone.
            if (twoWayBlockFlag & SideTowards(cell, neighbour)) blocks[neighbour] |= SideTowards(neighbour, cell);
        }
    }
    return blocks;
}

void PopulateDiagramBlockDirection(Grid<int>& startDiagram, const Grid<int>& blockDirectionDiagram) {
    const Grid<int> open = GetStartBlockDiagram(startDiagram.Cols(), startDiagram.Rows());
    for (const Point cell : GetPoints(open)) startDiagram[cell] = open[cell] & ~blockDirectionDiagram[cell];
}

void PopulateDiagramBlockFill(Grid<int>& startDiagram, const Grid<bool>& fill) {
    for (const Point cell : MyPoints(fill, std::identity())) {
        for (const Point neighbour : cell.GetAdjacents(startDiagram)) {
            startDiagram[cell] &= ~SideTowards(cell, neighbour);
            startDiagram[neighbour] &= ~SideTowards(neighbour, cell);
        }
    }
}

Grid<int> PopulateDiagramBlockFill(const Grid<int>& initDiagram, const std::vector<Point>& allPoints, Point rootPoint) {
    Grid<bool> fill = ToBool(initDiagram);
    SetAtPoints(fill, allPoints, true);
    Grid<int> diagram = initDiagram;
    PopulateDiagramBlockFill(diagram, fill);

    // The fill may have closed the root's own sides, so they are taken again from the untouched
    // initial diagram. The neighbours' entries stay as the fill left them.
    diagram[rootPoint] = GetAtPoint(initDiagram, rootPoint);
    for (const Point filled : allPoints) diagram[rootPoint] &= ~SideTowards(rootPoint, filled);
    return diagram;
}

std::vector<Vec2Int> CalculateEdges(const Grid<int>& diagram) {
    const auto number = [&](Point cell) { return PointExtension::ToIndex(cell, diagram.Cols()); };
    std::vector<Vec2Int> edges;
    for (const Point start : GetPoints(diagram)) {
        for (const Point step : {Point::Right(), Point::Left(), Point::Top(), Point::Bottom()}) {
            const int side = SideTowards({}, step);
            // Each cell that the slide leaves must have its own side open, and each cell reached
            // adds an edge: in an open row of three, cell 0 gives 0 to 1 and 0 to 2. The Contains
            // test keeps the walk inside the grid even when a border bit is set.
            for (Point at = start; (diagram[at] & side) && Contains(diagram, at + step); at = at + step) {
                edges.emplace_back(number(start), number(at + step));
            }
        }
    }
    return edges;
}

Grid<bool> CalculateEdgesMatrix(const Grid<int>& diagram) {
    const int cells = diagram.Cols() * diagram.Rows();
    Grid<bool> matrix(cells, cells);
    for (const Vec2Int& edge : CalculateEdges(diagram)) matrix.At(edge.x, edge.y) = matrix.At(edge.y, edge.x) = true;
    return matrix;
}

std::optional<std::vector<int>> GetPath(const Grid<bool>& matrix, int from, int to) {
    // An edge weighs 1 and a gap 0, which Dijkstra reads as no edge, so the distance counts
    // slides.
    return DijkstrasAlgorithm::Dijkstra(MyArrayExtensions::ToInt(matrix, 1, 0), from).GetPath(to);
}

std::optional<std::vector<int>> GetPath(const std::vector<Vec2Int>& /*edges*/, int from, int /*to*/, int max) {
    if (from < 0 || from >= max) throw std::out_of_range(fmt::format("there is no cell number {}", from));
    return std::nullopt;
}

void DFS(int checkPoint, std::vector<bool>& visited, std::vector<int>& parent, const Grid<bool>& matrix, int /*to*/) {
    struct Visit {
        int cell;
        int nextNeighbour = 0;
    };

    visited.at(checkPoint) = true;
    std::vector<Visit> stack{{checkPoint}};
    while (!stack.empty()) {
        const int cell = stack.back().cell;
        // The entry remembers where to go on after a deeper visit. Cell and index are copied first
        // because push_back may move the stack's entries.
        const int neighbour = stack.back().nextNeighbour++;
        if (neighbour == matrix.Rows()) {
            stack.pop_back();
        } else if (!visited.at(neighbour) && matrix.At(cell, neighbour)) {
            // Marking on push keeps a cell from entering the stack twice. The parent of checkPoint
            // is never written, so the caller's value stays there.
            visited[neighbour] = true;
            parent.at(neighbour) = cell;
            stack.push_back({neighbour});
        }
    }
}

}  // namespace Orvik::BitwiseExtensions

#pragma once

#include "foundation/grid/point.h"

/// For puzzles whose pieces slide between cells. A *diagram* holds each cell's open sides as `PointDirection` bits, and
/// a *block diagram* its closed ones. Edges, matrices and paths number the cells row by row.
namespace Orvik::BitwiseExtensions {

/// A diagram of that many columns and rows, closed only at its border.
Grid<int> GetStartBlockDiagram(int col, int row);

/// A block diagram that closes the given sides of every filled cell, from both sides.
Grid<int> GetBlockDiagram(const Grid<bool>& fillDiagram, int twoWayBlockFlag);

/// Rewrites the diagram: it is closed at its border and where the block diagram says.
void PopulateDiagramBlockDirection(Grid<int>& startDiagram, const Grid<int>& blockDirectionDiagram);

/// Closes every way into and out of the filled cells.
void PopulateDiagramBlockFill(Grid<int>& startDiagram, const Grid<bool>& fill);
/// A copy with `allPoints` filled, in which the piece at `rootPoint` can still leave towards free cells.
Grid<int> PopulateDiagramBlockFill(const Grid<int>& initDiagram, const std::vector<Point>& allPoints, Point rootPoint);

/// From each cell to every cell that a straight slide passes.
std::vector<Vec2Int> CalculateEdges(const Grid<int>& diagram);
/// The same edges, each in both directions.
Grid<bool> CalculateEdgesMatrix(const Grid<int>& diagram);

/// A path of the fewest slides; see `PathResult::GetPath`.
std::optional<std::vector<int>> GetPath(const Grid<bool>& matrix, int from, int to);
/// Finds no path: use the form that takes a matrix. `from` must be below `max`.
std::optional<std::vector<int>> GetPath(const std::vector<Vec2Int>& edges, int from, int to, int max);

/// Visits everything connected to `checkPoint`, depth first and lowest number first. It does not stop at `to`.
void DFS(int checkPoint, std::vector<bool>& visited, std::vector<int>& parent, const Grid<bool>& matrix, int to);

/// Does nothing.
template <class T>
void BFS(int /*checkPoint*/, std::vector<bool>& /*visited*/, std::vector<int>& /*parent*/, const Grid<T>& /*grid*/,
         const Grid<bool>& /*matrix*/, int /*to*/) {}

}  // namespace Orvik::BitwiseExtensions

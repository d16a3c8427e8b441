/*
 * Shows a board with tiles kept in two lists that double as pools: `InitBoard` hides every tile,
 * then `PlaceTile` brings hidden ones back and instantiates only when none is left. One list
 * serves cells and the other vertices, so a map of 4 x 3 takes 12 tiles from the first and 20 from
 * the second.
 */
#include "foundation/boards/background_board_2d.h"

#include "foundation/collections/grid_helpers.h"
#include "foundation/grid/point_extension.h"

namespace Orvik {

ENGINE_REGISTER(BackgroundTile2D, BackgroundBoard2D);
ENGINE_REGISTER_METHODS(BackgroundBoard2D, Load, Clear, Delete, Test, Test2);

namespace {

constexpr int kSampleSize = 10;

using TileRef = Ref<BackgroundTile2D>;

TileRef PlaceTile(std::vector<TileRef>& tiles, const TileRef& prefab, const Ref<Node>& parent, Point point) {
    // A tile is free when its own node is inactive; one that merely has an inactive parent is not
    // taken.
    const auto hidden =
        std::ranges::find_if(tiles, [](const TileRef& tile) { return tile && !tile->GetNode().ActiveSelf(); });
    const bool isNew = hidden == tiles.end();
    const TileRef tile = isNew ? tiles.emplace_back(Instantiate(prefab)) : *hidden;

    Node& node = tile->GetNode();
    node.SetActive(true);
    if (isNew) node.SetParent(parent);
    node.name = "Tile " + point.toString();
    node.SetLocalPosition(point.GetPos());
    return tile;
}

void Hide(const std::vector<TileRef>& tiles) {
    for (const TileRef& tile : tiles) {
        if (tile) tile->GetNode().SetActive(false);
    }
}

}  // namespace

Grid<int> BackgroundBoard2D::GetMaskMap(const Grid<bool>& fillMap) { return OrvikExtensions::GetMaskMap(fillMap); }

void BackgroundBoard2D::Load() {
    if (!InitBoundaryTile) return;
    BoundaryTiles = BoundaryTileParent->GetComponentsInChildren<BackgroundTile2D>();
    Clear();
}

void BackgroundBoard2D::InitBoard(const Grid<bool>& map, Vec2 size) {
    Clear();
    // For 4 x 3 cells of size 1 this is (-2, -1.5). The boundary parent goes there, and the cell
    // parent half a cell further in, at (-1.5, -1), since vertices lie on the corners of cells.
    const Vec2 corner = Vec2(map.Cols(), map.Rows()) * -0.5f;
    if (InitTile) {
        if (TilePrefab) {
            for (const Point cell : MyArrayExtensions::GetPoints(map)) GetATile(cell);
        }
        TileParent->SetLocalPosition({size * (corner + 0.5f), 0});
    }
    if (!InitBoundaryTile) return;

    const Grid<int> codes = GetMaskMap(map);
    for (const Point vertex : MyArrayExtensions::GetPoints(codes)) {
        // Codes run from 0 to 15, and `at` throws when the list has no sprite for one.
        GetABgTile(vertex)->Renderer->sprite = BoundaryTileSprites.at(codes[vertex]);
    }
    BoundaryTileParent->SetLocalPosition({size * corner, 0});
}

void BackgroundBoard2D::Clear() {
    Hide(BoundaryTiles);
    Hide(Tiles);
}

void BackgroundBoard2D::Delete() {
    // Destruction waits for the end of the frame; hidden, they are gone for a `Load` before then too.
    Hide(BoundaryTiles);
    // The list is emptied first, so `PlaceTile` cannot hand out a tile that is about to be
    // destroyed.
    for (const TileRef& tile : std::exchange(BoundaryTiles, {})) {
        if (tile) tile->GetNode().Destroy();
    }
}

TileRef BackgroundBoard2D::GetATile(Point point) {
    const TileRef tile = PlaceTile(Tiles, TilePrefab, TileParent, point);
    // Set on reuse as well, because a hidden tile may come back on a cell of the other parity.
    if (EvenTileSprite) tile->Renderer->sprite = PointExtension::IsEven(point) ? OddTileSprite : EvenTileSprite;
    return tile;
}

TileRef BackgroundBoard2D::GetABgTile(Point point) {
    return PlaceTile(BoundaryTiles, BoundaryTilePrefab, BoundaryTileParent, point);
}

void BackgroundBoard2D::Test() { InitBoard(Grid<bool>(kSampleSize, kSampleSize, true)); }

void BackgroundBoard2D::Test2() {
    Grid<bool> map(kSampleSize, kSampleSize);
    MyArrayExtensions::SetAtPoints(map, std::vector<Point>{{4, 4}, {4, 5}, {5, 4}, {5, 5}}, true);
    InitBoard(map);
}

}  // namespace Orvik

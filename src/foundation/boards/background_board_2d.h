#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "foundation/grid/point.h"

namespace Orvik {

/// The size of the board that map editors draw.
namespace DrawerExtensions {
inline constexpr int MapUnit = 3;
inline constexpr int MapSize = MapUnit * 2 + 1;
}  // namespace DrawerExtensions

class BackgroundTile2D : public Component {
public:
    Ref<SpriteRenderer> Renderer;

    ENGINE_TYPE(BackgroundTile2D, Component, (Renderer))
};

/// Lays a chequered tile on every cell, and on every vertex the one of 16 sprites that its corner code selects, which
/// together outline the filled cells. Hidden tiles are used again before new ones are made.
class BackgroundBoard2D : public Component {
public:
    bool InitTile = false;
    Ref<Node> TileParent;
    Ref<BackgroundTile2D> TilePrefab;
    /// For the cells whose column and row add up to an even number.
    Sprite OddTileSprite;
    /// For the others. Without it all tiles keep the template's sprite.
    Sprite EvenTileSprite;
    std::vector<Ref<BackgroundTile2D>> Tiles;

    bool InitBoundaryTile = false;
    Ref<Node> BoundaryTileParent;
    Ref<BackgroundTile2D> BoundaryTilePrefab;
    /// By corner code.
    std::vector<Sprite> BoundaryTileSprites;
    std::vector<Ref<BackgroundTile2D>> BoundaryTiles;

    /// See `OrvikExtensions::GetMaskMap`.
    static Grid<int> GetMaskMap(const Grid<bool>& fillMap);

    /// Adopts the boundary tiles that were placed in the scene, and hides everything.
    void Load();
    void InitBoard(const Grid<bool>& map, Vec2 size = Vec2(1));
    /// Hides every tile.
    void Clear();
    /// Destroys the boundary tiles.
    void Delete();

    Ref<BackgroundTile2D> GetATile(Point point);
    Ref<BackgroundTile2D> GetABgTile(Point point);

    /// Sample boards for trying out a set of sprites: a full one, and one with a small block.
    void Test();
    void Test2();

    ENGINE_TYPE(BackgroundBoard2D, Component,
                (InitTile, TileParent, TilePrefab, OddTileSprite, EvenTileSprite, Tiles, InitBoundaryTile,
                 BoundaryTileParent, BoundaryTilePrefab, BoundaryTileSprites, BoundaryTiles))

protected:
    void OnFirstRun() override { Load(); }
};

}  // namespace Orvik

#pragma once

#include "core/pools/pool_collection.h"
#include "foundation/grid/point_lists.h"

namespace Orvik {

class BackgroundTile3D : public PoolItem {
    ENGINE_TYPE(BackgroundTile3D, PoolItem, ())
};

/// Builds what surrounds a board on the floor plane: on every vertex, the tile that the corner code of the empty cells
/// selects.
class BackgroundBoard3D : public BaseFrameworkView {
public:
    Ref<Node> container;
    /// One template for each corner code.
    PoolCollection<PoolItem> tiles;
    /// The filled cells of the sample board.
    ListPointPoint testBoard;
    int test123 = 0;

    /// Leaves `map` inverted.
    void Init(Grid<bool>& map, float distance);
    void Clear() { tiles.ReturnAll(); }
    /// Lays the sample board, for trying out a set of tiles.
    void Test();

    ENGINE_TYPE(BackgroundBoard3D, BaseFrameworkView, (container, tiles, testBoard, test123))

protected:
    void Register() override;
};

}  // namespace Orvik

/*
 * Lays one pooled tile on each vertex of a map. `Register` prepares the pools, and `Init` returns
 * the tiles of the last board before it rents new ones.
 */
#include "foundation/boards/background_board_3d.h"

#include "foundation/collections/grid_helpers.h"

namespace Orvik {

ENGINE_REGISTER(BackgroundTile3D, BackgroundBoard3D);
ENGINE_REGISTER_METHODS(BackgroundBoard3D, Clear, Test);

namespace {

constexpr int kSampleCols = 7;
constexpr int kSampleRows = 6;

}  // namespace

void BackgroundBoard3D::Register() {
    tiles.Init();
    tiles.OverrideContainer(container);
}

void BackgroundBoard3D::Init(Grid<bool>& map, float distance) {
    Clear();
    // Cells outside the map set no bits, so the surroundings count as filled: on an empty map,
    // vertex 0:0 gets only the 4 of its one cell, while inner vertices get 15.
    const Grid<int> codes = OrvikExtensions::GetMaskMap(map, true);
    for (const Point vertex : MyArrayExtensions::GetPoints(codes)) {
        const int code = codes[vertex];
        // The code is the index of the pool, and `at` throws when there is none for it.
        const Ref<PoolItem> tile = tiles.pools().at(code)->Rent(container, vertex.GetPosXz(distance));
        tile->GetNode().name = fmt::format("point {}:{} : {}", vertex.col, vertex.row, code);
    }
    // Centred across the columns, but one cell further back along the rows.
    container->SetLocalPosition(Vec3(map.Cols(), 0, map.Rows() - 2) * (-0.5f * distance));
}

void BackgroundBoard3D::Test() {
    Grid<bool> map(kSampleCols, kSampleRows);
    MyArrayExtensions::SetAtPoints(map, testBoard.points, true);
    Init(map, 1);
}

}  // namespace Orvik

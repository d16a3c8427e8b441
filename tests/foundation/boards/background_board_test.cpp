/*
 * Checks the tiles that a board lays over a map of filled cells. Each test builds a small map,
 * lets the board place its nodes and compares sprites, names, positions and child counts. A map of
 * C x R cells has (C + 1) x (R + 1) corner tiles, whose code adds up the filled cells around that
 * corner: 1 lower left, 2 lower right, 4 upper right, 8 upper left.
 */
#include "foundation/boards/background_board_2d.h"
#include "foundation/boards/background_board_3d.h"
#include "foundation/collections/grid_helpers.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

/// Rows from the top, with '#' for a filled cell.
Grid<bool> MapOf(const std::vector<std::string>& rows) {
    Grid<bool> map(Count(rows.front()), Count(rows));
    // Row 0 is the bottom of the map but the last string of the list, hence the reverse iterator.
    // The first string sets the width, so the list must not be empty and no string may be shorter
    // than the first.
    for (const Point cell : MyArrayExtensions::GetPoints(map)) map[cell] = rows.rbegin()[cell.row][cell.col] == '#';
    return map;
}

class BackgroundBoardTest : public WorldTest {
protected:
    BackgroundBoardTest() {
        Scenes::Load("tile_board");
        RunFrames(2);
        board = Find<BackgroundBoard2D>();
    }

    /// The corner codes that the tiles of a row of vertices show.
    std::vector<int> ShownCodes(int row) const {
        const std::vector<Sprite>& sprites = board->BoundaryTileSprites;
        std::vector<int> codes;
        for (const Ref<BackgroundTile2D>& tile : board->BoundaryTiles) {
            // The slash belongs to the match: without it, row 1 would also accept a name that ends
            // in 11.
            if (!tile->GetNode().name.ends_with(fmt::format("/{}", row))) continue;
            // The code is the sprite's place in the list. A sprite that isn't in the list gives
            // the list's size, which then fails the comparison.
            codes.push_back(static_cast<int>(std::ranges::find(sprites, tile->Renderer->sprite) - sprites.begin()));
        }
        return codes;
    }

    Ref<BackgroundBoard2D> board;
};

TEST_F(BackgroundBoardTest, CornerTilesOutlineAMapWithHoles) {
    board->InitBoard(MapOf({"###..",  //
                            "#.#.#",  //
                            "####."}));
    RunFrames();
    Shot(std::filesystem::path(testing::TempDir()) / "tile_board.png");
    EXPECT_THAT(ShownCodes(3), ElementsAre(2, 3, 3, 1, 0, 0));
    // Second corner from the left: three filled cells touch it and the lower right one is a hole,
    // so 1 + 4 + 8 = 13.
    EXPECT_THAT(ShownCodes(2), ElementsAre(6, 13, 14, 9, 2, 1));
    EXPECT_THAT(ShownCodes(1), ElementsAre(6, 11, 7, 11, 5, 8));
    EXPECT_THAT(ShownCodes(0), ElementsAre(4, 12, 12, 12, 8, 0));

    const Vec3 firstCell = board->Tiles.at(0)->GetNode().Position();
    // Corners lie half a unit to the left of and below the centre of their cell.
    EXPECT_EQ(firstCell - board->BoundaryTiles.at(0)->GetNode().Position(), Vec3(0.5f, 0.5f, 0));
    EXPECT_EQ(board->Tiles.at(0)->Renderer->sprite, board->OddTileSprite);
    EXPECT_EQ(board->Tiles.at(1)->Renderer->sprite, board->EvenTileSprite);
}

TEST_F(BackgroundBoardTest, TilesAreUsedAgainUntilTheyAreDeleted) {
    board->Test();
    board->Test2();
    // Both calls together leave the nodes of a single 10 x 10 board, so the second one must not
    // add its tiles to those of the first.
    EXPECT_EQ(board->TileParent->ChildCount(), 10 * 10);
    EXPECT_EQ(board->BoundaryTileParent->ChildCount(), 11 * 11);

    board->Delete();
    RunFrames();
    EXPECT_EQ(board->TileParent->ChildCount(), 10 * 10);
    EXPECT_EQ(board->BoundaryTileParent->ChildCount(), 0);
}

TEST_F(BackgroundBoardTest, AFloorIsBuiltRoundTheEmptyCells) {
    const Ref<Node> node = Node::Create("Floor");
    // The node stays inactive until its container and prefabs are set, so activation finds them in
    // place.
    node->SetActive(false);
    const Ref<BackgroundBoard3D> floor = node->AddComponent<BackgroundBoard3D>();
    floor->container = Node::Create("Tiles", node);
    // One prefab for each corner code from 0 to 15.
    for (int code = 0; code < 16; ++code) floor->tiles.prefabs.push_back(Make<BackgroundTile3D>());
    node->SetActive(true);

    floor->Test();
    Grid<bool> map = MapOf({"#."});
    floor->Init(map, 2);
    // Init inverts the caller's own map and leaves it inverted. The 2 x 1 map then has 3 x 2 = 6
    // corners, and those with code 0 get a tile too.
    EXPECT_EQ(map, MapOf({".#"}));
    EXPECT_EQ(floor->tiles.CountAll(), 6);
    // Get takes the code first and then the place among the tiles of that code. The filled cell is
    // now (1, 0), so code 1 belongs to its upper right corner, (2, 1).
    EXPECT_EQ(floor->tiles.Get(1, 0)->GetNode().name, "point 2:1 : 1");
    EXPECT_EQ(floor->tiles.Get(1, 0)->GetNode().Position(), Vec3(2, 0, 3));
}

}  // namespace
}  // namespace Orvik

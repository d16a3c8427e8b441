/*
 * Tries out the reusable board pieces that the ring game does not itself stand for: block shapes,
 * tutorial steps, grid masks, tile arranging and a tilting bottle. Records are checked by value,
 * components by the transforms and sizes they produce. The mask test relies on the shared grid
 * setting, which must be set up before a cell can be turned into a position.
 */
#include "game/templates/blocks/block_records.h"
#include "game/templates/blocks/grid_placement.h"
#include "game/templates/blocks/tutorial_step.h"
#include "game/templates/board_bases.h"
#include "game/templates/pouring/pour_controller.h"
#include "support/engine/vector_matchers.h"
#include "support/engine/world_test.h"

namespace Orvik {

// Nothing else instantiates it.
template class BaseInputScript<BaseGameController, BaseCurrentGameSetting>;

namespace {

using ::testing::ElementsAre;
using TemplatesTest = WorldTest;

// The smallest tile that the arranger template can be built with: it sits at its cell's place in
// the layout, moved by the centring offset.
class Tile : public Component {
public:
    void Place(PointParameter cell, PointSetting layout, Vec3 centeredPoint) {
        GetNode().SetLocalPosition(cell.GetPos(layout) + centeredPoint);
    }

    ENGINE_TYPE(Tile, Component, ())
};

class TileArranger : public BaseBoardArranger<Tile> {
    ENGINE_TYPE(TileArranger, BaseBoardArranger, ())
};

// Registration lets the scene below create the arranger by its name in the JSON.
ENGINE_REGISTER(Tile, TileArranger);

TEST_F(TemplatesTest, APieceIsPlacedTurnedAndCopiedWithItsStars) {
    // The points are relative to an origin cell that is not listed, so two points make a piece of
    // three.
    BlockItem piece(ListPoint{.points = {{0, 1}, {0, 2}}}, 3, true, {1});
    EXPECT_TRUE(piece.IsOneLine());
    piece.rotate = 1;
    // One turn makes the column (0, 0), (0, 1), (0, 2) into a row, which is then moved to (4, 4).
    EXPECT_THAT(piece.CalculatePlacedPoints({4, 4}).ToList(), ElementsAre(Point(4, 4), Point(5, 4), Point(6, 4)));
    EXPECT_THAT(piece.Clone().stars, ElementsAre(1));
    piece.relativePoints.emplace_back(1, 1);
    EXPECT_FALSE(piece.IsOneLine());
}

TEST_F(TemplatesTest, AStepNamesWhatIsToBeDragged) {
    TutorialStep step;
    EXPECT_FALSE(step.Spawn());
    EXPECT_EQ(step.DragItemIndex(), -1);
    step.actionParam = static_cast<int>(TutorialActionParam::FromSaveSlot);
    // With no item to drag, the action parameter decides, and without either the answer is -1.
    EXPECT_EQ(step.DragItemIndex(), TutorialStep::kSaveSlot);
    step.item2.customParameter = {.boolValue = true, .boolValue2 = true};
    EXPECT_THAT(step.Items(), ElementsAre(nullptr, &step.item2, nullptr));
    // The save slot parameter is still set, but an item that can be dragged goes before it. The
    // answer is the item's place in Items().
    EXPECT_EQ(step.DragItemIndex(), 1);
}

TEST_F(TemplatesTest, AMaskCoversItsCellsOfTheSharedGrid) {
    MyGameSetting::Setup(PointType::Square, 5, 5, 1, 1);
    // Five columns of width 1 are centred on 0, so column 2 lies at x 0 and 0.6 is nearest to
    // column 3.
    EXPECT_EQ(MyGameSetting::PointSetup().GetCol({0.6f, 0, 0}), 3);
    const Ref<MaskPoint> mask = Make<MaskPoint>();
    mask->size = 50;
    mask->SetData({0, 1}, {3, 2});
    mask->Set();
    // Cell (0, 1) has its centre at (-2, -1), and half a cell less gives the corner where the mask
    // starts.
    EXPECT_THAT(mask->GetNode().Position(), IsAbout(Vec3(-2.5f, -1.5f, 0)));
    // At size 50 a cell needs a scale of 2, so 3 by 2 cells give 6 by 4.
    EXPECT_THAT(mask->GetNode().LocalScale(), IsAbout(Vec3(6, 4, 0)));
}

TEST_F(TemplatesTest, AnArrangerFitsItsTilesBetweenTheMarkers) {
    const Ref<Node> board = Load(R"([
        {"name": "Board", "components": {"TileArranger": {
            "data": {"distance": [1, 1]}, "minPosScale": "/Min", "maxPosScale": "/Max"}}},
        {"name": "Min"}, {"name": "Max", "position": [6, 9]}])");
    for (int i = 0; i < 5; ++i) Make<Tile>(board);
    Find<TileArranger>()->Arrange1(2);
    EXPECT_THAT(board->LocalScale(), IsAbout(Vec3(2)));
    EXPECT_THAT(board->Child(1)->LocalPosition(), IsAbout(Vec3(-0.5f, 0.5f, 0)));
    // A 2 by 2 board has room for four tiles, so the fifth is switched off.
    EXPECT_FALSE(board->Child(4)->ActiveSelf());
}

TEST_F(TemplatesTest, ATiltingBottleEmptiesFromTheTopAndStaysInsideItsTables) {
    // Both transforms are the bottle itself, so the tilt can be read from its own angle. The three
    // layers share one bottom sprite.
    const Ref<Node> bottle = Load(R"({"name": "Bottle",
        "components": {"PourController": {
            "localMoveTransform": ".", "rotateTransform": ".", "pourDegree": [0, 30, 50, 60, 70, 90],
            "spriteSizeAndAnchor": {"renderers": ["Low", "Middle", "Top"], "bottomRenderers": ["End", "End", "End"],
                                    "sizeWhenRotating": [1, 1, 2, 4, 4, 4]}}},
        "children": [{"name": "Low", "components": {"SpriteRenderer": {}}},
                     {"name": "Middle", "components": {"SpriteRenderer": {}}},
                     {"name": "Top", "components": {"SpriteRenderer": {}}},
                     {"name": "End", "components": {"SpriteRenderer": {}}}]})");
    const auto height = [](std::string_view layer) { return Find<SpriteRenderer>(layer)->size.y; };
    const struct {
        float tilt;
        Vec3 heights;
        float angle;
    } cases[] = {{0, {1.1f, 1, 1}, 0}, {2.5f, {9, 1.5f, 0}, -55}, {5, {12, 0, 0}, -90}, {9, {12, 0, 0}, -90}};
    for (const auto& [tilt, heights, angle] : cases) {
        SCOPED_TRACE(tilt);
        Find<PourController>()->SetDegreeT(tilt);
        EXPECT_THAT(Vec3(height("Low"), height("Middle"), height("Top")), IsAbout(heights));
        EXPECT_FLOAT_EQ(bottle->LocalEulerAngles().z, angle);
    }
}

}  // namespace
}  // namespace Orvik

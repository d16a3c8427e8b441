/*
 * Runs small scenes through simulated time and checks what effect components leave on their nodes
 * and sprites. The tests load nodes from JSON or make a component, call it, step frames or
 * seconds, and read position, material, sorting order or active state. The closing table puts the
 * same idea as a timeline of calls and expected values at given seconds.
 */
#include "game/rings/effects/jump_script.h"
#include "game/rings/effects/sprite_changers.h"
#include "support/framework/timeline_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/stock_popups.h"

namespace Brannoc {
namespace {

using EffectsTest = FrameworkTest;

TEST_F(EffectsTest, APieceJumpsAndStopsOnceItHasFallenOutOfView) {
    const Ref<Node> piece = Load(R"({"name": "Piece", "components": {"JumpScript": {"rotateTransform": "Spin"}},
                                     "children": [{"name": "Spin"}]})");
    Find<JumpScript>()->SetColorThenJump(1, Vec3(0));
    RunSeconds(0.3f);
    EXPECT_GT(piece->Position().y, 3);
    ASSERT_TRUE(RunUntil([&] { return piece->Position().y <= -50; }));
    const Vec3 end = piece->Position();
    // Equality over five more frames shows that the motion has ended, not merely that it has
    // passed -50.
    RunFrames(5);
    EXPECT_EQ(piece->Position(), end);
    EXPECT_GT(end.x, 0);
}

TEST_F(EffectsTest, MaterialIndexesWrapRoundAndFallBackToTheDefault) {
    const Ref<SpriteRenderer> sprite = Make<SpriteRenderer>();
    MaterialChange change{
        {sprite}, std::make_shared<Material>(), {std::make_shared<Material>(), std::make_shared<Material>()}};
    // Two indexed materials, so 5 wraps to 5 % 2 = 1. A negative index selects the default instead
    // of wrapping.
    change.SetMaterial(5);
    EXPECT_EQ(sprite->material, change.indexMaterials[1]);
    change.SetMaterial(-1);
    EXPECT_EQ(sprite->material, change.defaultMaterial);
}

TEST_F(EffectsTest, ASortingOffsetIsTakenFromTheSpriteAndKeepsItAboveItsOrigin) {
    const Ref<Node> ring = Load(R"({"name": "Ring",
        "components": {"SpriteRenderer": {"sortingOrder": 7}, "SortingOrderComponent": {"add": 2}}})");
    SortingOrderComponent& sorting = *ring->GetComponent<SortingOrderComponent>();
    const Ref<SpriteRenderer> sprite = ring->GetComponent<SpriteRenderer>();
    sorting.SetOrder(10);
    EXPECT_EQ(sprite->sortingOrder, 12);
    // Copy takes the sprite's present order, 12, as the new offset, so the next order gives -20 +
    // 12 = -8.
    sorting.Copy();
    EXPECT_EQ(sorting.add, 12);
    sorting.SetOrder(-20);
    EXPECT_EQ(sprite->sortingOrder, -8);
}

TEST_F(EffectsTest, AViewThatStartsUnderAPopupShowsOnceThatHasClosed) {
    AddNode("Popups", R"({"name": "Popup", "components": {"PopupSetting": {}}})");
    Boot();
    Find<PopupSetting>()->Show();
    // The popup is open before the view exists, so the view must cope with an opening that it
    // never saw.
    const Ref<Node> view = Load(R"({"name": "View", "components": {"TurnOffWhenPopup": {}}})");
    RunFrames(2);
    EXPECT_FALSE(view->ActiveSelf());
    Find<PopupSetting>()->Close();
    RunFrames(3);
    EXPECT_TRUE(view->ActiveSelf());
}

}  // namespace
}  // namespace Brannoc

namespace Orvik::Timelines {

// Index 1 picks "/Source" at x 100. Half a second in, the panel is about half way to 0, yet its
// scale is already 1 at 0.6 s, because durationScale 0.5 ends the growth before the move.
TIMELINES(FlyIns, {"APanelFliesFromItsSourceAndBack",
                   R"([{"name": "Source", "position": [100, 0]}, {"name": "It", "components": {"RxFromTarget": {
                       "froms": ["/It", "/Source"], "index": 1, "fromScale": [0, 0, 0], "durationScale": 0.5}}}])",
                   {{0, Call("Animator_In")},
                    {0.5f, Shows(X, 50, 4)},
                    {0.6f, Shows(Scale, 1)},
                    {1.1f, IsActive(true)},
                    {1.1f, Call("Animator_Out")},
                    {2.2f, Shows(X, 100)},
                    {2.2f, Shows(Scale, 0)}}});

}  // namespace Orvik::Timelines

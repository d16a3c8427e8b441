/*
 * Checks transitions in two ways: direct tests compare poses and targets after calls made by hand,
 * and a table of timelines looks at scenes at set seconds. An in of RxAnimator runs from the
 * written values to the pose the node has at rest, with state 1 on the way and 2 at the end; an
 * out starts from that pose and ends by hiding the node. RxAnimator runs in real time, while
 * RxScaleIn stops with the game clock.
 */
#include "animation/transitions/rx_animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "support/engine/vector_matchers.h"
#include "support/framework/timeline_test.h"

namespace Orvik {
namespace {

using RxAnimatorTest = FrameworkTest;

// Time stands still for the whole test, so the movement seen here runs in real time. The panel
// starts hidden with a scale of 1.5 and an alpha of 0.9, which shows that an in ends at the node's
// own pose and not at a fixed 1.
TEST_F(RxAnimatorTest, AHiddenPanelComesGoesAndComesAgainWhileTimeStandsStill) {
    Load(R"({"name": "Ui", "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
      {"name": "Panel", "active": false, "anchor": "top", "position": [10, -300], "scale": 1.5, "components": {
        "CanvasGroup": {"alpha": 0.9},
        "RxAnimator": {"moveIn": {"active": true, "value": [10, -500, 0], "time": 1},
                       "scaleIn": {"active": true, "value": [0.5, 0.5, 0.5], "time": 1, "ease": "InQuad"},
                       "fadeIn": {"active": true, "time": 1, "useCurve": true},
                       "fadeOut": {"active": true}}},
       "children": [{"name": "Ok", "size": [100, 100], "components": {"Image": {}, "Button": {}}}]}]})");
    const auto panel = NodeNamed("Panel");
    const auto animator = Find<RxAnimator>();
    const auto group = Find<CanvasGroup>();
    int taps = 0;
    int completions = 0;
    Find<Button>()->Clicked.Subscribe([&] { ++taps; });
    Time::SetScale(0);

    for (int round = 1; round <= 2; ++round) {
        // Subscribing is what starts the in; each round asks for a new one, which must complete
        // once.
        animator->IO_AnimatorIn().Subscribe([&] { ++completions; });
        RunFrames(15);
        // Fifteen frames are a quarter of each one-second leg. The move has gone 50 of the 200
        // from -500, InQuad gives 0.25 squared = 0.0625 of the way from 0.5 to 1.5, and the curve
        // gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the alpha.
        EXPECT_THAT(panel->AnchoredPosition(), IsAbout(Vec2(10, -450)));
        EXPECT_NEAR(panel->LocalScale().x, 0.5f + 0.0625f, 1e-3f);
        EXPECT_NEAR(group->alpha, 0.9f * 0.15625f, 1e-3f);
        EXPECT_TRUE(animator->IsAnimating());
        EXPECT_FALSE(CanTap("Ok"));

        // Brings the total to 61 frames, one past the full second, so the end values must be met
        // exactly and not just nearly.
        RunFrames(46);
        EXPECT_EQ(completions, round);
        EXPECT_EQ(panel->AnchoredPosition(), Vec2(10, -300));
        EXPECT_EQ(panel->LocalScale(), Vec3(1.5f));
        EXPECT_EQ(group->alpha, 0.9f);
        Tap("Ok");
        EXPECT_EQ(taps, round);

        // The second round starts after this out, so its exact end values also show that going out
        // does not spoil the pose that the next in returns to.
        animator->Animator_Out();
        RunFrames(3);
        // Taps must stop early in the out, and not only when the panel is hidden.
        EXPECT_FALSE(CanTap("Ok"));
        RunSeconds(0.4f);
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_FALSE(animator->IsAnimating());
    }
}

TEST_F(RxAnimatorTest, MovesFindTheScreensAnchorsAndDoWithoutThem) {
    Boot();
    const auto node =
        Load(R"({"name": "Parent", "position": [5, 6, 7], "children": [{"name": "It", "position": [1, 2, 3],
        "components": {"RxAnimator": {"moveOut": {"active": true, "type": "LocationManager", "value": [8, 9, 1]}}}}]})")
            ->Child(0);
    RxAnimatorMove& move = Find<RxAnimator>("It")->moveOut;
    Find<RxAnimator>("It")->ResetAnim();
    EXPECT_EQ(move.value, Vec3(8, 9, 1));

    using enum AnimatorMoveType;
    // The node sits at (1, 2) in a parent at (5, 6), so CurrentPosition gives the sum (6, 8).
    // AddPosition adds the value (8, 9, 1) to the last argument, (1, 1, 1), and is the only type
    // here whose result has a depth; the others come out with a Z of 0.
    for (const auto& [type, expected] : {std::pair{SpecificPosition, Vec3(8, 9, 0)},
                                         {ParentPosition, Vec3(5, 6, 0)},
                                         {CurrentPosition, Vec3(6, 8, 0)},
                                         {LocationManager, Vec3(0)},
                                         {AddPosition, Vec3(9, 10, 2)}}) {
        move.type = type;
        EXPECT_EQ(move.GetTarget(*node, false, Vec3(1)), expected);
    }
}

}  // namespace

namespace Timelines {

// A transition lasts as long as its longest leg, with the delays of inactive legs counted: the
// move ends at 0.4 s, but scaleIn's 0.5 keeps the state at 1 until 0.5 s, and only then does Lamp
// come on. A pop reaches its value at half its time and is back by the end. The follower copies X
// clamped to 0 to 10, so -2.5 at 0.1 s shows as 0, and 20 at the end as 10. Halfway through,
// RxScaleIn shows X at half of 2 and Y, with InQuad, at a quarter of it.
TIMELINES(
    Transitions,
    {"TheWaitIsTheLargestShareEvenOfAnInactiveLeg",
     R"("components": {"RxAnimator": {"moveIn": {"active": true, "value": [-30, 0, 6], "delay": 0.1}, "scaleIn": {"beforeAfterDelay": 0.5},
        "afterInAction": [{"target": "Lamp", "method": "SetActive", "argument": true}]}}, "children": [{"name": "Lamp", "active": false}])",
     {{0, IsActive(false)},
      {0, Call("Animator_In")},
      {0.1f, Shows(X, -30)},
      {0.25f, Shows(Z, 3)},
      {0.48f, Holds("state", "1")},
      {0.48f, IsActive(false, "Lamp")},
      {0.53f, Holds("state", "2")},
      {0.53f, IsActive(true, "Lamp")}}},
    {"TheInSoundComesAtItsMomentAndTheOutSoundAtOnce",
     R"("components": {"RxAnimator": {"scaleIn": {"active": true}, "fadeIn": {"active": true, "time": 1},
        "settings": {"animInSound": 1, "animOutSound": 1, "whenSoundStartIn": "OnFinishScale"}}})",
     {{0, Call("Animator_InThenOut")}, {0.25f, Sounded(0)}, {0.35f, Sounded(1)}, {1.1f, Sounded(2)}},
     true},
    {"APopOutReturnsAndARelativeMoveOutStays",
     R"("components": {"RxAnimator": {"scaleOut": {"active": true, "pop": true, "value": [2, 2, 2], "time": 1},
        "moveOut": {"active": true, "type": "AddPosition", "value": [9, 0, 0], "time": 2}}})",
     {{0, Call("Animator_Out")},
      {0.52f, Shows(Scale, 2)},
      {1.1f, Shows(Scale, 1)},
      {1.9f, IsActive(true)},
      {2.1f, IsActive(false)},
      {2.1f, Shows(X, 0)}}},
    {"AnOutOnlyFadeGivesTapsBackAtItsReset",
     R"("components": {"CanvasGroup": {}, "RxAnimator": {"fadeOut": {"active": true}}})",
     {{0, Call("Animator_Out")},
      {0.5f, Holds("blocksRaycasts", "false", "It:CanvasGroup")},
      {0.5f, Call("ResetAnim")},
      {0.5f, Holds("blocksRaycasts", "true", "It:CanvasGroup")},
      {0.5f, Shows(Alpha, 1)}}},
    {"TheShownPoseTakesTaps",
     R"("components": {"CanvasGroup": {}, "RxAnimator": {"fadeIn": {"active": true}, "resetAnimOnStart": true}})",
     {{0, Shows(Alpha, 0)},
      {0, Call("SetAtIn", "true")},
      {0, Holds("blocksRaycasts", "true", "It:CanvasGroup")},
      {0, Shows(Alpha, 1)}}},
    {"AnOutDuringAnInKeepsTapsOff",
     R"("components": {"CanvasGroup": {}, "RxAnimator": {"fadeIn": {"active": true}, "fadeOut": {"active": true}}})",
     {{0, Call("Animator_In")},
      {0.2f, Call("Animator_Out")},
      {0.4f, Holds("blocksRaycasts", "false", "It:CanvasGroup")}}},
    {"ImagesAndExtraSpritesFadeInRealTime",
     R"("components": {"Image": {}, "RxAnimator": {"fadeIn": {"active": true, "value": 0.2, "time": 1}, "fadeRenderers": ["Extra"]}},
        "children": [{"name": "Extra", "components": {"SpriteRenderer": {}}}])",
     {{0, Pause()}, {0, Call("Animator_In")}, {0.5f, Shows(Alpha, 0.6f)}, {0.5f, Shows(Alpha, 0.6f, 0.001f, "Extra")}}},
    {"AFollowerStaysWithinItsLimits",
     R"([{"name": "It", "position": [20, 0], "components": {"RxAnimator": {"moveIn": {"active": true, "value": [-5, 0, 0], "time": 1}, "updatePoses": ["#Follower"]}}},
         {"name": "Follower", "position": [3, 7], "components": {"RxAnimatorUpdatePos": {"updateX": true, "clamp": true, "clampX": [0, 10]}}}])",
     {{0, Call("Animator_In")},
      {0.1f, Shows(X, 0, 0, "Follower")},
      {0.4f, Shows(X, 5, 0.01f, "Follower")},
      {1, Shows(X, 10, 0, "Follower")},
      {1, Shows(Y, 7, 0, "Follower")}}},
    {"TheIdleLoopRepeatsWithoutHiding",
     R"("components": {"RxAnimator": {"moveIn": {"active": true, "value": [-10, 0, 0], "time": 1}, "moveOut": {"active": true, "value": [10, 0, 0], "time": 1}}})",
     {{0,
       [] { StartWorldRoutine(Scenes::FindComponent<RxAnimator>(Inactive::Include)->ThisDoAnimate_InThenOutIdle()); }},
      {1.55f, Shows(X, 5, 0.5f)},
      {2.55f, Shows(X, -5, 0.5f)},
      {2.55f, IsActive(true)}}},
    {"AScaleInEasesEachAxisInGameTime",
     R"("scale": 2, "components": {"RxScaleIn": {"scaleIn": {"time": 1, "easeY": "InQuad"}}})",
     {{0, Call("Animator_In")},
      {0.52f, Shows(Scale, 1)},
      {0.52f, Shows(ScaleY, 0.5f)},
      {0.52f, Pause()},
      {2, Shows(Scale, 1)}}},
    {"AScaleInEndsAtItsEndAfterALongFrame",
     R"("components": {"RxScaleIn": {"scaleIn": {"time": 0.3}}})",
     {{0, [] { Time::SetScale(15); }}, {0, Call("Animator_In")}, {0.2f, Shows(Scale, 1, 0)}}},
    {"AYoyoScaleGoesThereAndBack",
     R"("components": {"RxScaleIn": {"yoyo": true, "scaleIn": {"value": [3, 3, 3], "time": 1}}})",
     {{0, Call("Animator_In")}, {0.27f, Shows(Scale, 2)}, {0.52f, Shows(Scale, 3)}, {1.2f, Shows(Scale, 1)}}},
    {"ARotationTurnsInAndOutButNeverShowsItsNode",
     R"("components": {"RxRotate": {"activeIn": true}})",
     {{0, Call("Animator_InThenOut")},
      {0.5f, Shows(AngleY, 45, 1)},
      {1.5f, Shows(AngleY, 45, 2)},
      {2.2f, Shows(AngleY, 0)},
      {2.2f, IsActive(false)}}});

}  // namespace Timelines
}  // namespace Orvik

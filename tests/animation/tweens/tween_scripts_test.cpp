/*
 * Runs tween, spin and parameter-driven scripts through scenes with timed checks, plus one direct
 * test of a delayed call. Several scripts go back and forth, so the expected value depends on
 * which way the node is heading at that second as well as on the distance covered. After a stop or
 * a pause, a later check of the same value shows that nothing moved on meanwhile. Fields that a
 * scene leaves out keep the script's defaults, and the expected numbers rest on those too.
 */
#include "animation/tweens/invoke_script.h"
#include "animation/tweens/rx_tween_script.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {
namespace {

// Builds a timeline step that checks the wheel's multiple and index together. The arguments are
// captured by copy because the step runs after this call has returned.
Action Multiplies(int multiple, int index) {
    return [=] {
        // Starts at a value that no expected index has, so a GetMultiple that leaves it unset
        // cannot pass.
        int found = -1;
        EXPECT_EQ(Scenes::FindComponent<RxTweenScript_MultipleIndicator>()->GetMultiple(found), multiple);
        EXPECT_EQ(found, index);
    };
}

}  // namespace

// The shuttle at speed 10 goes to 10, then 20, then turns, so 2.5 s gives 15. The sweep rests for
// 0.5 s and takes 1 s each way: X is 25 at 2.25 s, going back, and at 2.75 s, going out again.
// When no interval matches, the wheel gives multiple 0 with index 0, so the index alone does not
// tell a miss from the first entry. The mover steps 45 / 60 = 0.75 a frame; the second step would
// reach 1.5, and the 0.5 beyond the end at 1 is spent on the way back.
TIMELINES(
    TweenScripts,
    {"AScaleGoesOutAndBackAndStartsItsOthers",
     R"("components": {"TweenScaleScript": {"startOnEnable": true, "yoyo": true, "delay": 0.5, "others": ["Other"]}},
        "children": [{"name": "Other", "components": {"TweenScaleScript": {"to": [2, 2, 2]}}}])",
     {{0.5f, Shows(Scale, 0.5f)},
      {1.5f, Shows(Scale, 1)},
      {3, Shows(Scale, 0.5f)},
      {3, Shows(Scale, 2, 0, "Other")},
      {3, Call("ResetTween")},
      {3, Shows(Scale, 0.5f, 0, "Other")}}},
    {"AShuttleTravelsToItsFirstEndAndStopsWhenHidden",
     R"("components": {"TweenScript": {"to1": [10, 0, 0], "to2": [20, 0, 0], "speed": 10, "fromStartPos": true}})",
     {{0, Call("Tween")},
      {0.5f, Shows(X, 5)},
      {2, Shows(X, 20)},
      {2.5f, SetActive(false)},
      {3, Shows(X, 15)},
      {3, Call("ResetTween")},
      {3, Shows(X, 0)}}},
    {"ACurvedFlightIsShownOnlyOnItsWay",
     R"([{"name": "It", "active": false, "components": {"CurveTweenScript": {"from": "#A", "to": "#B", "anchor": [5, 8, 0], "startOnEnable": true}}},
         {"name": "A"}, {"name": "B", "position": [10, 0]}])",
     {{0, Call("Tween")}, {0.5f, IsActive(true)}, {0.5f, Shows(Y, 4)}, {1.1f, Shows(X, 10)}, {1.1f, IsActive(false)}}},
    {"ASweepRestsThenGoesBackAndForth",
     R"("components": {"RxTweenScript": {"to2": [100, 0, 0], "startOnEnable": true}})",
     {{1, Shows(X, 50)},
      {1.5f, Shows(X, 100, 0.1f)},
      {2.25f, Shows(X, 25, 0.1f)},
      {2.75f, Shows(X, 25, 0.1f)},
      {2.75f, Pause()},
      {3, Shows(X, 25, 0.1f)}}},
    {"AReversedSweepHeadsForItsFirstEnd",
     R"("components": {"RxTweenScript": {"to2": [0, 0, 80], "type": "LocalEuler", "reverse": true, "startOnEnable": true}})",
     {{1.25f, Shows(Angle, 20, 0.1f)}}},
    {"AStoppedWheelKeepsItsMultiplierHoweverOftenItWasStarted",
     R"("components": {"RxTweenScript_MultipleIndicator": {"fromT": 0.3, "data": [[2, 0, 0.3], [5, 0.3, 0.7]]}})",
     {{0, Call("Tween")},
      {0, Call("Tween")},
      {0, Multiplies(2, 0)},
      {1.2f, Call("StopTween")},
      {1.6f, Multiplies(5, 1)},
      {1.6f, Call("Tween")},
      {3.2f, Multiplies(0, 0)}}},
    {"AMoverSpendsTheRestOfAStepOnTheWayBack",
     R"("components": {"TweenParameterScript": {"pos2": [1, 0, 0], "type": "FromPos1ToPos2"}})",
     {{0, Pause()},
      {0.1f, Call("SetParam", R"({"y": 45})")},
      {0.1f, [] { Time::SetScale(1); }},
      {0.117f, Shows(X, 0.75f)},
      {0.133f, Shows(X, 0.5f)}}},
    {"TheTwoMoversDisagreeOnTheirFirstHeading",
     R"([{"name": "It", "components": {"TweenParameterScript": {"pos1": [-9, 0, 0], "pos2": [9, 0, 0], "type": 0, "autoStartDefault": true, "autoDelay": 0.5}}},
         {"name": "Second", "components": {"TweenParameterScript2": {"pos1": [-9, 0, 0], "pos2": [9, 0, 0], "type": 0, "autoStartDefault": true,
          "resetStartPos": true, "startPos": [2, 0, 0]}}}])",
     {{0.4f, Shows(X, 0)}, {1, Shows(X, 5, 0.2f)}, {1, Shows(X, -8, 0.2f, "Second")}}},
    {"AParameterSpinTurnsByTheFrame",
     R"("components": {"RotateParameterScript": {}})",
     {{0, Call("SetParam", R"({"x": 0.5})")}, {0.45f, Shows(AngleY, 0)}, {0.65f, Shows(AngleY, 40, 0.1f)}}},
    {"OnlyANegativeParameterHides",
     R"("components": {"SetActiveParameterScript": {}})",
     {{0, Call("SetDefault")},
      {0, Call("SetParam", R"({"x": 2, "y": -1})")},
      {1.9f, IsActive(true)},
      {2.1f, IsActive(false)}}},
    {"StepsMoveFadeWaitAndHide",
     R"("position": [5, 0], "components": {"Image": {}, "UITweenScript": {"img": ".", "visibleOnReset": true, "data": [
          {"tweenTarget": "AddPosition", "position": [100, 0], "time": 0.5}, {"tweenTarget": "StayDoNothing", "time": 1, "fade": "FadeOut"}]}})",
     {{0, Call("StartScript")},
      {0.6f, Shows(X, 105)},
      {1.4f, IsActive(true)},
      {1.6f, IsActive(false)},
      {1.6f, Shows(Alpha, 0)},
      {1.6f, Call("ResetScript")},
      {1.6f, Shows(Alpha, 1)}}},
    {"ASlideReturnsToItsFirstRestPosition",
     R"("position": [3, 40], "components": {"SwayoAnimationScript": {"moveType": "MoveY", "tweenOnEnable": true, "dataIn": {"positionValue": -60}, "dataOut": {"positionValue": 90}}})",
     {{0, Shows(Y, -60)},
      {0.4f, Call("TweenOut")},
      {0.8f, Shows(Y, 90)},
      {0.8f, Call("TweenIn")},
      {1.2f, Shows(Y, 40)},
      {1.2f, Shows(X, 3)}}},
    {"ASwayStopsWhereItIs",
     R"("components": {"SwayoOnEnable": {"from": [10, 0], "to": [20, 0], "time": 1}})",
     {{1.25f, Shows(X, 17.5f)}, {1.25f, Call("StopTween")}, {2, Shows(X, 17.5f)}}},
    {"ALineJoinsTwoRectangles",
     R"([{"name": "It", "size": [1, 8], "components": {"UILineBetweenScript": {"rectTransform1": "#A", "rectTransform2": "#B", "adjustPos": [2, 0]}}},
         {"name": "A"}, {"name": "B", "position": [0, 100]}])",
     {{0, Call("Set")},
      {0, Shows(X, 2)},
      {0, Shows(Y, 50)},
      {0, Shows(Width, 100)},
      {0, Shows(Height, 8)},
      {0, Shows(Angle, -90, 0.01f)}}},
    {"OnlyTheUnscaledSpinGoesOnInAPause",
     R"([{"name": "It", "rotation": 30, "components": {"RotateScript": {"delayStartTime": 0.5}}}, {"name": "Real", "components": {"RotateScriptUnscaledTime": {}}}])",
     {{0.4f, Shows(Angle, 0)},
      {1, Pause()},
      {1.25f, Shows(Angle, 60, 2.1f)},
      {1.25f, Shows(Angle, 150, 0.1f, "Real")}}},
    {"AnAdvancedSpinFollowsItsCurves",
     R"("components": {"RotateScriptAdvanced": {"zForceDirection": 2, "useCurve": true, "timeCurve": 1, "curve": "linear", "scale": true, "scaleCurve": "linear"}})",
     {{0.5f, Shows(Scale, 0.5f)}, {0.5f, Shows(Angle, 15, 1)}}},
    {"ProgressPlacesANodeClockwise",
     R"("components": {"RotateZScript": {"localPos": [0, 10, 0]}})",
     {{0, Call("Rotate", "0.25")}, {0, Shows(X, 10)}}});

using PlayAnimationScriptTest = WorldTest;

// PlayAnimation is overridden to count its calls, which shows that Invoke reaches it through the
// virtual function, once, and not before the delay is over.
TEST_F(PlayAnimationScriptTest, AnInvokedAnimationPlaysAfterItsDelay) {
    struct Counting : PlayAnimationScript {
        int plays = 0;
        void PlayAnimation() override { ++plays; }
    };
    const auto script = Make<Counting>();
    // The wait has to be set before Invoke starts it.
    script->after = 0.5f;
    script->Invoke();
    // Looks at 0.4 s and then at 0.6 s in all, on either side of the 0.5 s wait.
    RunSeconds(0.4f);
    EXPECT_EQ(script->plays, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(script->plays, 1);
}

}  // namespace Orvik::Timelines

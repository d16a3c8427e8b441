/*
 * Drives step lists, keyframe sequences, walks and rotations through scenes written as JSON, and
 * checks poses, visibility and alpha at set seconds. The steps of a timeline share one running
 * scene, so each check sees what the calls and pauses before it have left. Many expected values
 * are mid-flight poses worked out from the scene's own times, so changing a duration moves the
 * later figures too.
 */
#include "animation/sequences/rx_sequence_animator2.h"
#include "core/pools/pool_items.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {
namespace {

// Two timelines use these steps, which run one after the other: the move fills 0 to 0.5 s, the
// fade 0.5 to 1 s, and the scale comes after that. The move adds to startPos, so it ends at 1 + 10
// = 11 and passes 6 halfway.
constexpr const char* kSteps =
    R"("components": {"CanvasGroup": {}, "GenericPoolItem": {"stepAnimator": "."}, "RxStepAnimator": {"startPos": [1, 0, 0], "steps": [
    {"move": {"active": true, "type": "AddPosition", "value": [10, 0, 0], "time": 0.5}},
    {"fade": {"active": true, "time": 0.5}},
    {"scale": {"active": true, "value": [2, 2, 2], "time": 0.25, "pop": true, "beforeAfterDelay": 0.25}}]}})";

void InjectTheThing() {
    // The scene that calls this gives its nodes under otherActions and none under action. Thing
    // has to be loaded by then, as it is looked up at the call.
    Scenes::FindComponent<RxSequenceAnimator2_InjectAndPlay>()->StartInjectAnimator({Scenes::FindNode("Thing")}, 1);
}

}  // namespace

// The out plays on after Pause, so it runs in real time, and position and scale are back once the
// node is hidden. The pooled item plays from step 1 to step 1, the fade alone, yet X is 1 because
// startPos applies even when the move is skipped. In the group, the fade starts 0.25 s after the
// item's 0.5 s delay, so at 1 s it has taken 0.25 off the alpha.
TIMELINES(
    Steps,
    {"AnOutPlaysTheStepsInRealTimeAndGoesBackToTheStart",
     kSteps,
     {{0, Pause()},
      {0, Call("Animator_Out")},
      {0.25f, Shows(X, 6, 0.4f)},
      {0.75f, Shows(X, 11)},
      {0.75f, Shows(Alpha, 0.5f, 0.04f)},
      {1.25f, Shows(Scale, 2, 0.1f)},
      {1.45f, IsActive(true)},
      {1.6f, IsActive(false)},
      {1.6f, Shows(X, 1)},
      {1.6f, Shows(Scale, 1)}}},
    {"APooledItemPlaysARangeOfSteps",
     kSteps,
     {{0, [] { Scenes::FindNode("It", Inactive::Include)->GetComponent<GenericPoolItem>()->StartStepAnimation(1, 1); }},
      {0.25f, Shows(Alpha, 0.5f, 0.04f)},
      {0.25f, Shows(X, 1)},
      {0.6f, IsActive(false)}}},
    {"AGroupLoopsItsItemsTracksInGameTime",
     R"({"name": "Group", "components": {"ScriptAnimationGroup": {"Items": ["It"]}}, "children": [{"name": "It", "components": {"CanvasGroup": {}, "ScriptAnimationItem":
        {"Delay": 0.5, "ActiveTime": 1.25, "Move": true, "EndMove": [3, 1, 1], "MoveDelayAfter": 0.5, "Scale": true, "EndScale": [2, 2, 2], "ScaleTime": 0, "Fade": true, "FadeDelay": 0.25}}}]})",
     {{0.4f, IsActive(false)},
      {1, Shows(X, 2, 0.05f)},
      {1, Shows(Scale, 2)},
      {1, Shows(Alpha, 0.75f, 0.02f)},
      {1.8f, IsActive(false)},
      {3, IsActive(true)},
      {3, Pause()},
      {3.5f, Shows(X, 2, 0.05f)}}});

// The first lap of the keyframes lasts 1.5 s and later ones 1 s, since the ScaleTo marked once
// drops out: X is halfway at 0.25 s and again at 1.75 s. Trigger index 5 is past the end of its
// list and is passed over, leaving Lamp off until the later TriggerActionTrue; Mark ends at 8 from
// injectValues plus its adjustment of 1. The walk's second leg begins at 1 s, after the pause, so
// at 1.5 s it is halfway from 12 to 2. The rotation to 270 takes the short way, through -45.
TIMELINES(
    Sequences,
    {"KeyframesLoopInGameTimeAndAOnceIsLeftOut",
     R"("components": {"RxSequenceAnimator2": {"action": {"nodes": [{"action": "SetPosition", "value3": [0, 7, 0]},
        {"action": "Move", "value3": [10, 7, 0], "time": 0.5},
        {"action": "ScaleTo", "setStartValue": true, "startValue": [2, 2, 2], "value3": [4, 4, 4], "time": 0.5, "once": true},
        {"action": "RotateTo", "value3": [0, 0, 90], "delayAfter": 0.5}]}}})",
     {{0, Call("Animator_In")},
      {0, Shows(Y, 7)},
      {0.25f, Shows(X, 5, 0.4f)},
      {0.75f, Shows(Scale, 3, 0.15f)},
      {1.2f, Shows(Angle, 90, 0.01f)},
      {1.75f, Shows(X, 5, 1)},
      {2.3f, Shows(Scale, 4)},
      {2.8f, Pause()},
      {4, Shows(X, 5, 1.5f)}}},
    {"ALoopWithoutAWaitTakesAFrameForEachLap",
     R"("components": {"RxSequenceAnimator2": {"action": {"nodes": [{"value3": [3, 0, 0]}]}}})",
     {{0, Call("Animator_In")}, {0.1f, Shows(X, 3)}}},
    {"ASequenceDrivesOtherThings",
     R"([{"name": "It", "components": {"RxSequenceAnimator2": {"loop": false, "targets": ["/Bar"], "triggers": ["/Lamp"], "triggersPos": ["/Mark"],
          "progressScripts": ["/Bar"], "curves": ["in"], "anims": ["/Panel"], "injectValues": [[5, 0, 0], [0, 8, 0]], "action": {"nodes": [
          {"action": "TriggerActionFalse"}, {"action": "TriggerActionTrue", "indexes": [5, 0, 0]},
          {"action": "RunProgressScript", "time": 1, "curve": 0}, {"action": "MoveToTarget", "value3": [0, 1, 0], "delayAfter": 0.5},
          {"action": "SetProgressScript", "value3": [0.2, 0, 0]}, {"action": "MoveToInject"}, {"action": "TriggerActionTrue"},
          {"action": "TriggerInjectScript", "indexes": [0, 1, 0]}, {"action": "StartAnimation"}]}}}},
         {"name": "Lamp", "components": {"ToggleScriptSetActive": {}}},
         {"name": "Mark", "components": {"RxSetPosAnimator": {"adjustment": [0, 1, 0]}}},
         {"name": "Bar", "components": {"ProgressScriptAnchorPos": {"rt": ".", "to": [100, 0]}}},
         {"name": "Panel", "components": {"RxAnimator": {"scaleIn": {"active": true}}}}])",
     {{0, Call("Animator_In")},
      {0, IsActive(false, "Lamp")},
      {0.5f, Shows(X, 25, 2, "Bar")},
      {1.2f, Shows(X, 100)},
      {1.2f, Shows(Y, 1)},
      {1.2f, IsActive(false, "Panel")},
      {2, Shows(X, 20, 0.01f, "Bar")},
      {2, Shows(X, 5)},
      {2, IsActive(true, "Lamp")},
      {2, IsActive(true, "Mark")},
      {2, Shows(Y, 9, 0.01f, "Mark")},
      {2, IsActive(true, "Panel")}}},
    {"AnInjectedPointIsWhereTheCameraSeesTheThing",
     R"([{"name": "Eye", "components": {"Camera": {}}}, {"name": "Thing", "position": [0, 2.5]},
         {"name": "Ui", "components": {"Canvas": {}, "CanvasScaler": {"matchWidthOrHeight": 1}}, "children": [{"name": "It", "components": {
            "RxSequenceAnimator2": {"loop": false, "rt": ".", "otherActions": [{"nodes": [{"action": "MoveToInject", "time": 0.5}]}], "settings": {"deactiveAfterOut": false}},
            "RxSequenceAnimator2_InjectAndPlay": {"canvas": "..", "cam": "/Eye", "anim": "."}}}]}])",
     {{0.1f, InjectTheThing}, {1, Shows(Y, 480, 1)}, {1, Call("Stop")}, {1, IsActive(false)}}},
    {"AWalkPausesAfterEachLegAndStopsWhereItIs",
     R"("components": {"RxMoveAround": {"localPoints": [[2, 0, 0], [12, 0, 0]], "timeEach": [0.5, 1], "delayEach": [0.5, 0], "settings": {"deactiveAfterOut": false}}})",
     {{0, Call("Animator_In")},
      {0, Shows(X, 2)},
      {0.9f, Shows(X, 12)},
      {1.5f, Call("StopAnim")},
      {3, Shows(X, 7, 0.4f)}}},
    {"ARotationWithoutALoopEndsAtItsFirstPose",
     R"("components": {"RxRotateSequence": {"loop": false, "rotates": [[0, 0, 0], [0, 0, 270]], "timeEach": [0.5, 0.5], "delayEach": [0, 0], "settings": {"deactiveAfterOut": false}}})",
     {{0, Call("Animator_In")},
      {0.25f, Shows(Angle, -45, 4)},
      {1.3f, Shows(Angle, 0, 0.01f)},
      {1.6f, Shows(Angle, 0, 0.01f)}}});

}  // namespace Orvik::Timelines

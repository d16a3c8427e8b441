/*
 * Position, rotation and scale swing between two values here, and the node is read at fixed
 * moments on the way and at rest. The checks expect state 1 while a swing runs and 2 once it has
 * ended.
 */
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {

// One of the times is a single crossing, so two lead there and back: at 1.25 s the move is a
// quarter into its return, 60 - 15 = 45. A start phase of 0.5 begins and ends halfway, at angle 0.
// Very short and zero durations must still end in the resting state.
TIMELINES(
    PingPongs,
    {"AMoveSwingsItsTimesAndRests",
     R"("components": {"RxPingPongMove": {"times": 2, "duration": 1, "toValue": [60, 0, 0]}})",
     {{0, Call("Animator_In")},
      {0.5f, Shows(X, 30, 1.5f)},
      {1.25f, Shows(X, 45, 1.5f)},
      {1.25f, Holds("state", "1")},
      {2.1f, Shows(X, 0)},
      {2.1f, Holds("state", "2")}}},
    {"ARotationStartsAndRestsAtItsPhase",
     R"("components": {"RxPingPongRotate": {"times": 2, "duration": 1, "startT": 0.5, "fromValue": [0, 0, -30], "toValue": [0, 0, 30]}})",
     {{0, Call("Animator_InThenOut")},
      {0, Shows(Angle, 0)},
      {0.5f, Shows(Angle, 30, 1.5f)},
      {1.75f, Shows(Angle, -15, 1.5f)},
      {3, Shows(Angle, 0)}}},
    {"AScaleSwingsForEverInGameTime",
     R"("components": {"RxPingPongScale": {"duration": 0.5, "fromValue": [1, 1, 1], "toValue": [2, 2, 2]}})",
     {{0, Call("Animator_In")},
      {4.25f, Pause()},
      {5, Shows(Scale, 1.5f, 0.05f)},
      {5, Call("Animator_Out")},
      {5, Call("ResetAnim")},
      {6, Shows(Scale, 1)}}},
    {"ALongFrameDoesNotStepPastTheEnd",
     R"("components": {"RxPingPongMove": {"times": 2, "duration": 0.005, "toValue": [60, 0, 0]}})",
     {{0, Call("Animator_In")}, {0.1f, Holds("state", "2")}, {0.1f, Shows(X, 0)}}},
    {"WithoutADurationItRests",
     R"("components": {"RxPingPongMove": {"duration": 0, "fromValue": [5, 0, 0]}})",
     {{0, Call("Animator_In")}, {0, Holds("state", "2")}, {0, Shows(X, 5)}}},
    {"SkeletonSettingsAreInert",
     R"("components": {"SkeletonRandomIdle": {"randoms": [[1, "wave"]]}, "RxSkeletonRandomIdleMix": {}})",
     {{0, Call("Animator_InThenOut")}, {0.1f, Call("Animator_Out")}, {0.2f, IsActive(true)}}});

}  // namespace Orvik::Timelines

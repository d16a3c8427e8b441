/*
 * Times the animators that wait, play sounds or switch a node on and off, often by checking just
 * before and just after the moment at which something is due. Pauses placed between the steps tell
 * those that wait in game time from those that go on in real time.
 */
#include "core/pools/effect_view.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {

// RxDelay hides after 0.5 + 0.5 = 1 s, and its second run is still showing at 3 s because the
// pause stops its clock; RxAnimatorSetActive has the same sum but keeps to it in a pause. The
// index-driven player adds 3 to its number and still stops at the 2 sounds its list holds. With
// randomRangeAdd 0.5 the node may leave at different times from run to run, so nothing is checked
// between 0.95 and 1.55 s. Sound counts add up over a timeline.
TIMELINES(TimingAnimators,
    {"ADelayWaitsInGameTime", R"("components": {"RxDelay": {"inTime": 0.5, "outTime": 0.5}})",
     {{0, IsActive(false)}, {0, Call("Animator_InThenOut")}, {0.9f, IsActive(true)}, {1.1f, IsActive(false)}, {1.1f, Pause()},
      {1.1f, Call("Animator_InThenOut")}, {3, IsActive(true)}}},
    {"ADelayWithoutAnInNeverHidesAndSoundsWhileHidden", R"("components": {"RxDelay": {"outTime": 0.2, "settings": {"animOutSound": 1}}})",
     {{0, Call("Animator_Out")}, {0.5f, IsActive(true)}, {0.5f, SetActive(false)}, {0.5f, Call("Animator_Out")}, {1, Sounded(2)}}, true},
    {"ASoundRepeats", R"("components": {"RxPlaySound": {"sound": 1, "repeat": 3, "inTime": 0.5}})",
     {{0, Call("Animator_In")}, {0.45f, Sounded(0)}, {0.6f, Sounded(1)}, {0.85f, Sounded(2)}, {2, Sounded(3)}}, true},
    {"ABoundNumberOfSoundsIsLimitedByTheList",
     R"("components": {"BaseIndexPropertySourceRetriever": {}, "RxIndexByRetrieverPlayRepeatSound": {"retriever": ".", "add": 3, "sound": [[1, 0.5], [1, 0.5]]}})",
     {{0, Call("Animator_In")}, {0.4f, Sounded(0)}, {0.6f, Sounded(1)}, {3, Sounded(2)}}, true},
    {"SetActiveFollowsItsDelaysInAPause", R"("components": {"RxAnimatorSetActive": {"settings": {"delayBeforeIn": 0.5, "delayAfterOut": 0.5}}})",
     {{0, Pause()}, {0, SetActive(true)}, {0, Call("Animator_InThenOut")}, {0.4f, IsActive(false)}, {0.6f, IsActive(true)}, {1.1f, IsActive(false)}}},
    {"ActivateAppearsSilentlyAndLeavesAfterARandomTime",
     R"("components": {"RxAnimatorActivate": {"hasOut": true, "randomRangeAdd": 0.5, "settings": {"animInSound": 1}}})",
     {{0, Call("Animator_InThenOut")}, {0, IsActive(true)}, {0.95f, IsActive(true)}, {1.55f, IsActive(false)}, {1.55f, Holds("state", "0")}, {1.55f, Sounded(0)}}, true},
    {"ActivateStartedByItsEnablingStaysWithoutAnOut", R"("components": {"RxAnimatorActivate": {"settings": {"startOnEnable": true}}})",
     {{0, SetActive(true)}, {0.1f, IsActive(true)}, {0.1f, Call("Animator_Out")}, {2, IsActive(true)}, {2, Holds("state", "2")}}},
    {"DoNothingShowsAndWaits", R"("components": {"RxAnimatorDoNothing": {}})",
     {{0, Call("Animator_In")}, {0, IsActive(true)}, {0.9f, Holds("state", "1")}, {1.1f, Holds("state", "2")}, {1.1f, Call("Animator_Out")}, {1.2f, IsActive(false)}}},
    {"AnEffectShowsItsDelayedPartsLater",
     R"("components": {"EffectView": {"destroyAfter": 0, "delayActives": ["Part"]}}, "children": [{"name": "Part", "components": {"RxAnimatorActivate": {}}}])",
     {{0, [] { Scenes::FindComponent<EffectView>()->OnRent(); }}, {0.9f, IsActive(false, "Part")}, {1.1f, IsActive(true, "Part")}}, true});

}  // namespace Orvik::Timelines

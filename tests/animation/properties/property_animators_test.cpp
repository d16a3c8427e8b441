/*
 * Animators that drive one property are run here: a homing position, progress bars, a popping
 * toggle, a shine and the drawn size of a sprite. Each timeline starts its animator, reads the
 * property partway, and may then interrupt it by a reset, a pause or another push.
 */
#include "binding/core/toggle_script.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {
namespace {

// The component is looked up by type alone, so a script using this should contain just one.
Action ShinesAt(float location) {
    return [=] { EXPECT_NEAR(Scenes::FindComponent<ShineEffect>()->location, location, 0.05f); };
}

Action DrawnWide(float width) {
    return [=] { EXPECT_NEAR(Scenes::FindComponent<SpriteRenderer>()->DrawnSize().x, width, 0.1f); };
}

// Calls the handler directly, so the toggle's state does not have to change first.
Action Push(bool value) {
    return [=] { Scenes::FindComponent<ToggleScript>()->OnChanged(value); };
}

}  // namespace

// The homing move ends at 10 because its goal jumps there halfway. The pop is already falling at
// 1.5 s, and a new push lets it rise from 30 again: 30 + 60 * 0.25 = 45. A push with true at rest
// goes to the opposite side. The shine waits 0.5 s before each sweep of 1 s, so the second starts
// at 2 s and the pause holds it at 0.5. The sprite grows to 2 in the first second and is halfway
// back to 1 at 1.5 s.
TIMELINES(
    PropertyAnimators,
    {"AHomingMoveFollowsItsTarget",
     R"([{"name": "It", "components": {"RxMoveTowards": {"targetTransforms": "#Goal", "settings": {"deactiveAfterOut": false}}}},
         {"name": "Goal", "position": [50, 0], "components": {"RxPingPongMove": {"fromValue": [10, 0, 0]}}}])",
     {{0, Call("Animator_In")},
      {0.5f, Shows(X, 25, 1)},
      {0.5f, Call("ResetAnim", "", "Goal")},
      {1, Shows(X, 10, 0.1f)}}},
    {"AHomingMoveWithoutAnAnchorStays",
     R"("components": {"RxMoveTowards": {"location": "Star"}})",
     {{0, Call("Animator_In")}, {0.5f, Shows(X, 0)}},
     true},
    {"AFillRisesAndHidesAfterItsWait",
     R"("components": {"ProgressScriptAnchorPos": {"rt": ".", "from": [0, 0], "to": [60, 0]},
                       "RxProgressScriptHandler": {"progresses": ["."], "settings": {"delayAfterOut": 0.5}}})",
     {{0, Call("Animator_InThenOut")},
      {0.5f, Shows(X, 30, 1.5f)},
      {1.2f, Shows(X, 60)},
      {1.2f, IsActive(true)},
      {1.7f, IsActive(false)},
      {2, Call("Animator_In")},
      {2.5f, Pause()},
      {4, Shows(X, 30, 1.5f)}}},
    {"APopRisesFallsAndRisesAgainForTheSamePush",
     R"("components": {"ProgressScriptTween": {"localPos": true, "from": [0, 0, 0], "to": [60, 0, 0], "toReverse": [-60, 0, 0]},
                       "RxTogglePopProgress": {"progressScripts": ["."]}})",
     {{0, Push(false)},
      {0.5f, Shows(X, 30, 1.5f)},
      {1.25f, Push(true)},
      {1.5f, Shows(X, 30, 1.5f)},
      {1.5f, Push(false)},
      {1.75f, Shows(X, 45, 1.5f)},
      {3.2f, Shows(X, 0, 1.5f)},
      {3.2f, Push(true)},
      {3.7f, Shows(X, -30, 1.5f)},
      {3.7f, Call("ResetAnim")},
      {4, Shows(X, 0)}}},
    {"AShineSweepsWithPauses",
     R"("components": {"ShineEffect": {}, "RxShinny": {"delay": 0.5, "settings": {"deactiveAfterOut": false, "startOnEnable": true}}})",
     {{0.4f, ShinesAt(0)}, {1, ShinesAt(0.5f)}, {1.8f, ShinesAt(1)}, {2.5f, Pause()}, {4, ShinesAt(0.5f)}}},
    {"ASpriteGrowsFromNothingAndShrinks",
     R"("components": {"SpriteRenderer": {"sprite": "effects/dot"}, "AnimatorSpriteResizeScript": {"spriteRenderer": ".",
        "startSize": [2, 2], "animatorOutTo": [1, 1], "timeIn": 1, "timeOut": 1, "settings": {"deactiveAfterOut": false}}})",
     {{0, Call("Animator_InThenOut")},
      {0, DrawnWide(0)},
      {0.5f, DrawnWide(1)},
      {1.5f, DrawnWide(1.5f)},
      {1.5f, Call("ResetAnim")},
      {3, DrawnWide(0)}}});

}  // namespace Orvik::Timelines

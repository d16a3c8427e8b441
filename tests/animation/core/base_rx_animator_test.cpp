/*
 * Checks what animators share whatever they animate: delays, reversal, toggles, companions,
 * chaining and being interrupted. The helpers build scenes from sliders whose position gives away
 * how far a run has come, and from toggles that record the last value pushed to them. Each
 * timeline then calls the animator at set seconds and compares position, activity or toggle value.
 */
#include "animation/core/base_rx_animator.h"

#include "animation/core/animator_starters.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {
namespace {

// Includes inactive nodes and adds the toggle's name to a failure, as one timeline may check
// several.
Action WasPushed(bool value, std::string toggle) {
    return [=] {
        EXPECT_EQ(Scenes::FindNode(toggle, Inactive::Include)->GetComponent<ToggleScript>()->CurrentValue(), value)
            << toggle;
    };
}

/// An animator that slides in from x = -100 and out to x = 100, a second each way.
std::string Slider(std::string_view name, std::string_view settings = "") {
    // The settings text goes in unquoted between braces, so an empty one leaves an empty object
    // and the defaults apply.
    return fmt::format(R"({{"name": "{}", "components": {{"RxAnimator": {{"settings": {{{}}},
        "moveIn": {{"active": true, "value": [-100, 0, 0], "time": 1}},
        "moveOut": {{"active": true, "value": [100, 0, 0], "time": 1}}}}}}}})",
                       name, settings);
}

std::string Toggle(std::string_view name) {
    // An RxActivator serves here as the ToggleScript that WasPushed reads.
    return fmt::format(R"({{"name": "{}", "components": {{"RxActivator": {{}}}}}})", name);
}

std::string Scene(std::vector<std::string> nodes) {
    std::string list;
    // The first node brings the opening bracket and later ones a comma, so a and b give [a,b]; the
    // list must not be empty.
    for (const std::string& node : nodes) list += (list.empty() ? "[" : ",") + node;
    return list + "]";
}

}  // namespace

TIMELINES(
    AnimatorCore,
    {"ReverseSwapsTheRoutinesButNotTheToggles",
     Scene({Slider("It",
                   R"("reverse": true, "deactiveAfterOut": false, "toggleScripts": ["#In"], "toggleOnOut": ["#Out"])"),
            Toggle("In"), Toggle("Out")}),
     {{0, Call("Animator_In")},
      {0, WasPushed(true, "In")},
      {1.2f, Shows(X, 100)},
      {1.2f, WasPushed(false, "Out")},
      {1.2f, Call("Animator_Out")},
      {2.4f, Shows(X, 0)},
      {2.4f, WasPushed(true, "Out")}}},
    {"OthersArePosedAndPlayedAlong",
     Scene({Slider("It", R"("others": ["#Other"])"), Slider("Other", R"("delayBeforeIn": 0.2, "delayStart": 0.3)")}),
     {{0, Call("Animator_In")},
      {0.4f, IsActive(false, "Other")},
      {1, Shows(X, -50, 2, "Other")},
      {1, Call("SetAtIn", "true")},
      {1, Shows(X, 0, 0, "Other")},
      {1, Call("Animator_Out")},
      {2.2f, IsActive(false, "Other")}}},
    {"ANewRunReplacesTheLast",
     Slider("It"),
     {{0, Call("SetAtIn", "true")},
      {0, Call("Animator_Out")},
      {0.5f, Call("Animator_In")},
      {0.5f, Shows(X, -100)},
      {2, IsActive(true)},
      {2, Shows(X, 0)}}},
    {"AnOutThatHidesItsNodeStillPushesItsToggles",
     Scene({Slider("It", R"("toggleOnOut": ["#Out"], "inIncludeOut": true)"), Toggle("Out")}),
     {{0, Call("Animator_In")},
      {1.5f, WasPushed(false, "Out")},
      {2.2f, IsActive(false)},
      {2.2f, WasPushed(true, "Out")}}},
    {"BeingHiddenByAnotherEndsTheRun",
     Scene({Slider("It", R"("toggleOnOut": ["#Out"])"), Toggle("Out")}),
     {{0, Call("SetAtIn", "true")}, {0, Call("Animator_Out")}, {0.5f, SetActive(false)}, {2, WasPushed(false, "Out")}}},
    {"ShowingItselfDoesNotStartItAgain",
     Slider("It", R"("startOnEnable": true, "delayBeforeIn": 0.5)"),
     {{0, Call("Animator_In")},
      {1, Shows(X, -50, 2)},
      {1, SetActive(false)},
      {1, SetActive(true)},
      {1, Shows(X, -100)},
      {2.6f, Shows(X, 0)}}},
    {"TurnedOffItOnlyHides",
     Slider("It"),
     {{0, Call("SetAtIn", "true")},
      {0, Call("SetTurnOff", "true")},
      {0, Call("Animator_In")},
      {0.5f, IsActive(false)},
      {0.5f, Shows(X, 0)}}},
    {"AnInThenOutChainsTheNext",
     Scene({Slider("It", R"("nextInThenOut": "#Next")"), Slider("Next")}),
     {{0, Call("Animator_InThenOut")},
      {1.9f, IsActive(false, "Next")},
      {2.5f, IsActive(true, "Next")},
      {4.3f, IsActive(false, "Next")}}},
    {"AnInvokerStartsItsRowOneByOne",
     Scene(
         {R"({"name": "It", "components": {"ListActionScriptInvoker": {"initAnimator": ["#A"], "addedAnimatorParent": "#Row", "gap": 0.5}}})",
          Slider("A"), R"({"name": "Row", "children": )" + Scene({Slider("B")}) + "}"}),
     {{0, [] { Scenes::FindComponent<ListActionScriptInvoker>()->StartAction(); }},
      {0.25f, IsActive(true, "A")},
      {0.25f, IsActive(false, "B")},
      {0.75f, IsActive(true, "B")},
      {2, Shows(X, 0, 0, "B")}}},
    {"AnActivatorSwapsItsTwoSets",
     Scene(
         {R"({"name": "It", "components": {"RxActivator": {"animsIn": ["#A"], "animsOut": ["#B"], "toggleOff": ["#Off"]}}})",
          Slider("A"), Slider("B"), Toggle("Off")}),
     {{0, Call("ToggleOn")},
      {1.2f, IsActive(true, "A")},
      {1.2f, IsActive(false, "B")},
      {1.2f, Call("ToggleOff")},
      {1.2f, WasPushed(true, "Off")},
      {2.4f, IsActive(false, "A")},
      {2.4f, IsActive(true, "B")}}});

}  // namespace Orvik::Timelines

/*
 * Nodes are sent along paths towards targets, and their position, scale, alpha and activity are
 * read on the way. Small builders produce the JSON for a coin, a single flier and a burst with two
 * children, so that a timeline states just the settings it is about. Two fixture tests follow: one
 * flies from a place in the game world to an anchor on a screen, and the other plays a whole
 * scene. Both need the game booted before anything is shown or started.
 */
#include "animation/paths/tween_gem_controller.h"
#include "support/engine/vector_matchers.h"
#include "support/framework/timeline_test.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik::Timelines {
namespace {

/// A coin that pops up by 60 and flies to (600, 60), with further fields and components.
std::string Coin(std::string_view fields = "", std::string_view components = "") {
    // Both insertions stand in front of other JSON members, so a non-empty argument must end with
    // its own comma. Doubled braces are literal braces for fmt.
    return fmt::format(R"([{{"name": "Goal", "position": [600, 0]}}, {{"name": "Other", "position": [0, -300]}},
        {{"name": "It", "components": {{"Image": {{}}, {1} "RxBezierMove": {{ {0}
          "localAppear": {{"localPoint": [0, 60, 0], "startScaleValue": [0, 0, 0]}}, "tweenScaleValue": [2, 2, 2],
          "listPoints": [{{}}, {{"point": [0, 60, 0]}}], "targetTransforms": ["#Goal", "#Other"]}}}}}}])",
                       fields, components);
}

// The fields come last, after a comma, so here they must not be empty and must not end with a
// comma.
std::string Flier(std::string_view fields) {
    return fmt::format(R"([{{"name": "Goal", "position": [600, 0]}},
        {{"name": "It", "components": {{"RxBezierMoveToTarget": {{"defaultTarget": "#Goal", "time": 1, {}}}}}}}])",
                       fields);
}

// The argument is the name of a flag that is set to true. The goal lies 600 to the right of the
// burst, which is the local x its coin should reach.
std::string Burst(std::string_view aim) {
    return fmt::format(R"([{{"name": "Goal", "position": [700, 0]}},
        {{"name": "It", "position": [100, 0],
          "components": {{"TweenGemController": {{"tweens": ["Coin", "Glow"], "target": "#Goal", "{}": true}}}},
          "children": [{{"name": "Coin", "components": {{"RxBezierMove": {{"listPoints": [{{}}, {{"point": [0, 30, 0]}}]}}}}}},
                       {{"name": "Glow", "components": {{"RxScaleIn": {{}}}}}}]}}])",
                       aim);
}

// Inactive nodes are included because a flier can be hidden during its delay and after its
// arrival.
Action Moves(std::string node, Vec3 to) {
    return [=] { Scenes::FindNode(node, Inactive::Include)->SetLocalPosition(to); };
}

// Passes if the text was logged at least once up to this moment.
Action Logged(std::string text) {
    return [=] { EXPECT_GT(Log::CountOf(text), 0) << text; };
}

}  // namespace

// The coin's path ends 60 above its target, so for the second target halfway is (60 - 240) / 2 =
// -90. Index 7 is beyond the list and the end is at y 60 again. The straight flight follows a goal
// moved on the way and ends at 700. The curved one scales in for 0.5 s before it flies, so its
// middle comes at 1 s. The overridden start is read after the delay: 300 + 100 = 400, and halfway
// to 0 that is 200.
TIMELINES(
    PathAnimators,
    {"ACoinPopsOutRestsFliesAndFades",
     Coin(R"("fadeTarget": ".", "fadeTime": 0.5,)"),
     {{0, IsActive(false)},
      {0, Call("Animator_In")},
      {0.25f, Shows(Y, 30, 3)},
      {0.25f, Shows(Scale, 0.5f, 0.05f)},
      {0.9f, Shows(X, 0)},
      {1.25f, Shows(X, 280, 25)},
      {1.25f, Shows(Scale, 2)},
      {1.75f, Shows(X, 590, 10.5f)},
      {1.75f, Shows(Alpha, 0.25f, 0.1f)},
      {2.1f, IsActive(false)}}},
    {"ACoinStandsStillWithTheGame", Coin(), {{0, Call("Animator_In")}, {0.25f, Pause()}, {2, Shows(Y, 30, 3)}}},
    {"ACoinStartedAgainWhileFadingStaysVisible",
     Coin(R"("fadeTarget": ".", "fadeTime": 0.5,)"),
     {{0, Call("Animator_In")}, {1.75f, Call("Animator_In")}, {2.5f, IsActive(true)}, {2.5f, Shows(Alpha, 1)}}},
    {"AnIndexPicksTheTarget",
     Coin(),
     {{0, Call("SetIndex", "1")},
      {0, Call("SetAtT", "0.5")},
      {0, Shows(Y, -90, 0.1f)},
      {0, Call("SetIndex", "7")},
      {0, Call("SetAtT", "1")},
      {0, Shows(Y, 60)}}},
    {"OneNodeIsNoPath",
     R"("components": {"RxBezierMove": {"listPoints": [{"point": [50, 0, 0]}]}})",
     {{0, Call("Animator_In")}, {2, Shows(X, 0)}, {2, Logged("path must be greater than 2")}}},
    {"TheEditingAidShapesAndShowsThePath",
     Coin(R"("settings": {"deactiveAfterOut": false},)", R"("RxBezierMoveTest": {"move": true, "progress": 0.5},)"),
     {{0.1f, Shows(X, 300, 0.1f)},
      {0.1f, Moves("It", {200, 60, 0})},
      {0.1f, Call("SetLocalPoint", "", "It:RxBezierMoveTest")},
      {0.2f, Shows(X, 400, 0.1f)},
      {0.2f, Call("TargetPosition", "", "It:RxBezierMoveTest")},
      {0.2f, Shows(X, 600)}}},
    {"AStraightFlightIgnoresThePauseAndEndsWhereItsTargetIsThen",
     Flier(R"("linear": true, "settings": {"delayBeforeIn": 0.5})"),
     {{0, Pause()},
      {0, Call("Animator_In")},
      {0.4f, IsActive(false)},
      {1, Shows(X, 300, 15)},
      {1, IsActive(true)},
      {1, Moves("Goal", {700, 0, 0})},
      {1.7f, Shows(X, 700)},
      {1.7f, IsActive(false)}}},
    {"ACurvedFlightScalesInAndOut",
     Flier(R"("bezierTarget": {"pos1": [300, 200, 0]}, "scaleIn": {"active": true, "time": 0.5, "ease": "Linear"},
              "scaleOut": {"active": true, "x": 3, "time": 0.5})"),
     {{0, Call("Animator_InThenOut")},
      {0.25f, Shows(Scale, 0.5f, 0.05f)},
      {1.02f, Shows(Y, 200, 15)},
      {2.2f, Shows(Scale, 3)},
      {2.2f, Shows(X, 600)}}},
    {"AnOverriddenFlightStartsWhereTheNodeIsThen",
     Flier(R"("linear": true, "overrideStartPointWhenAnimIn": true, "adjustPosOverride": [0, 100],
              "settings": {"delayBeforeIn": 0.5})"),
     {{0, Call("Animator_In")}, {0.2f, Moves("It", {0, 300, 0})}, {1, Shows(Y, 200, 10)}}},
    {"AFlightToAMissingAnchorStaysAndEnds",
     R"("components": {"GetPosLocationScript": {"location": "Star"}, "RxBezierMoveToTarget": {"getTarget": "."}})",
     {{0, Call("Animator_In")}, {0.2f, Shows(X, 0)}, {1, IsActive(false)}, {1, Logged("null target")}},
     true},
    {"ABurstEndsBesideItsTarget",
     Burst("overrideTarget"),
     {{0, Call("StartTween")},
      {2, Shows(X, 590, 10.5f, "Coin")},
      {2, Shows(Y, 30, 2, "Coin")},
      {2, IsActive(true, "Glow")}}},
    {"ABurstEndsOnItsTarget",
     Burst("overrideLastPoint"),
     {{0, Call("StartTween")}, {2, Shows(X, 590, 10.5f, "Coin")}, {2, Shows(Y, 0, 0, "Coin")}}});

using NamedPlacesTest = FrameworkTest;

// The expected start has x 10 from startPosOffset and lies below the middle of the screen because
// the camera is raised to 2.5. The end is the anchor's own position on the screen.
TEST_F(NamedPlacesTest, AFlightGoesFromAPlaceOfTheGameToAnAnchorOfTheScreen) {
    AddNode("Root", R"({"name": "Eye", "position": [0, 2.5, -10], "components": {"Camera": {}}})");
    Configure("Game", R"({"DummyBaseGameController": {"cam": "#Eye"}})");
    AddNode("HomeScreen", R"({"name": "Purse", "position": [300, 800], "components": {"LocationItem": {}}})");
    Configure("HomeScreen", R"({"LocationManager": {"locations": ["Purse"]}, "HomeScreen": {"locationManager": "."}})");
    AddNode("Ui", R"({"name": "It", "components": {"GetPosScriptGameLocation": {}, "GetPosLocationScript": {},
        "RxBezierMoveToTarget": {"linear": true, "getStart": ":GetPosScriptGameLocation",
                                 "getTarget": ":GetPosLocationScript", "startPosOffset": [10, 0]}}})");
    Boot();
    BaseFrameworkView::ScreenRoot().Show(Find<BaseScreen>("HomeScreen"), false);
    RunFrames();

    // Call builds an action for a timeline, and the second pair of parentheses runs it at once.
    Call("Animator_InThenOut")();
    EXPECT_THAT(NodeNamed("It")->AnchoredPosition(), IsAbout(Vec2(10, -480)));
    RunSeconds(1);
    EXPECT_THAT(NodeNamed("It")->AnchoredPosition(), IsAbout(Vec2(300, 800)));
}

using FlightsSceneTest = FrameworkTest;

// The scene runs for 2.2 s in all. The four pictures are written to the test's temporary directory
// and are not compared with anything here.
TEST_F(FlightsSceneTest, EverythingArrives) {
    Boot();
    Scenes::Load("flights.json");
    RunFrames();
    Find<TweenGemController>()->StartTween();
    for (int moment = 1; moment <= 4; ++moment) {
        RunSeconds(0.3f);
        Shot(std::filesystem::path(testing::TempDir()) / fmt::format("flights{}.png", moment));
    }
    RunSeconds(1);

    // Dividing by the world scale of the second node expresses the distance in that node's own
    // units, so the limits below do not depend on how large the scene is drawn.
    const auto gap = [](const char* a, const char* b) {
        return glm::distance(NodeNamed(a)->Position(), NodeNamed(b)->Position()) / NodeNamed(b)->WorldScale().x;
    };
    EXPECT_LT(gap("Gem", "Chest"), 1);
    EXPECT_LT(gap("Coin6", "Purse"), 60);
    // The coin must have hidden itself on arrival, while its position could still be read above.
    EXPECT_FALSE(NodeNamed("Coin6")->ActiveSelf());
}

}  // namespace Orvik::Timelines

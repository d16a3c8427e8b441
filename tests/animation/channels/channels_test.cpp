/*
 * Checks single animators by playing them on a clock. A timeline names a case, describes its scene
 * in JSON and lists actions with the second at which they run; most actions either call the
 * animator or compare a value on the node It. Tolerances absorb the frame on which a check falls.
 * The flight test at the end boots the framework instead, because its animators need an anchor
 * that belongs to a shown screen.
 */
#include "animation/core/base_rx_animator.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "support/framework/timeline_test.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik::Timelines {
namespace {

// Inactive nodes are included because an animator may have hidden the node by the time it is
// checked.
Node& It() { return *Scenes::FindNode("It", Inactive::Include); }

// The node is looked up when the action runs, not when the table is built, since the scene does
// not exist yet at that point.
Action IsFilled(float expected) {
    return [=] { EXPECT_NEAR(It().GetComponent<Image>()->fillAmount, expected, 0.03f); };
}

// Reads alpha from the renderer's material, the value that a mesh fade has to change.
Action MeshAlphaIs(float expected) {
    return [=] { EXPECT_NEAR(It().GetComponent<MeshRenderer>()->material->color.a, expected, 0.03f); };
}

// Compares the property as text, hence the strings for true and false.
Action Scrolls(bool expected) { return Holds("enabled", expected ? "true" : "false", "It:ScrollView"); }

void DoAction() { It().GetComponent<BaseRxAnimator>()->DoAction(); }

}  // namespace

// Times are seconds from the start, and actions sharing a time are listed in the order they are
// meant to run. The image fill waits 0.5 s and takes 1 s, so a pause at 1 s must leave it half
// full at 2 s. The restarted flight is at 5 on its way to 10 and must still end at 10, not at the
// point of the restart. The pulse covers 100 units in a second: asked again at 50 on its way down,
// it reaches 75 a quarter of a second later.
TIMELINES(
    Channels,
    {"ACameraZoomsInGameTimeAndSilentlyInAnInThenOut",
     R"("components": {"Camera": {}, "RxAnimatorCameraSize": {"cam": ".", "settings": {"animInSound": 1, "animOutSound": 1}}})",
     {{0, Call("Animator_In")},
      {0, Holds("orthographicSize", "1", "It:Camera")},
      {1.2f, Holds("orthographicSize", "2", "It:Camera")},
      {1.2f, Call("Animator_Out")},
      {2.4f, Holds("orthographicSize", "1", "It:Camera")},
      {2.4f, Pause()},
      {2.4f, Call("Animator_InThenOut")},
      {3, Holds("orthographicSize", "1", "It:Camera")},
      {3, Sounded(2)}},
     true},
    {"AFlightRestartedOnItsWayKeepsItsHome",
     R"([{"name": "Source", "scale": 0}, {"name": "It", "position": [10, 0], "components": {"RxAnimatorTweenFrom": {"tweenFromPos": "/Source", "tweenFromScale": "/Source"}}}])",
     {{0, Call("Animator_In")},
      {0.5f, Shows(X, 5, 0.4f)},
      {0.5f, Shows(Scale, 0.5f, 0.04f)},
      {0.5f, Call("Animator_In")},
      {2, Shows(X, 10)},
      {2, Shows(Scale, 1)}}},
    {"BothResizesEndAtTheDesignedSize",
     R"("size": [100, 100], "components": {"RxResizeAnimator": {"ResizeOutSize": [300, 300]}})",
     {{0, Call("Animator_InThenOut")},
      {0, Shows(Width, 0)},
      {0.28f, Shows(Width, 50, 5)},
      {0.85f, Shows(Height, 200, 20)},
      {1.3f, Shows(Width, 100)},
      {1.3f, IsActive(false)}}},
    {"AnImageFillsInGameTime",
     R"("components": {"Image": {}, "RxImageFillAnimator": {"fillTime": 1, "delayBefore": 0.5}})",
     {{0, Call("Animator_In")}, {0.4f, IsFilled(0)}, {1, Pause()}, {2, IsFilled(0.5f)}}},
    {"AReversedFillWithoutATimeEmptiesAtOnce",
     R"("components": {"Image": {}, "RxImageFillAnimator": {"fillTime": 0, "settings": {"reverse": true}}})",
     {{0, Call("Animator_In")}, {0.1f, IsFilled(1)}, {0.1f, Call("Animator_Out")}, {0.2f, IsFilled(0)}}},
    {"AFallingPulseRisesAgainWhenAsked",
     R"("components": {"ProgressScriptAnchorPos": {"rt": ".", "to": [100, 0]}, "RxAnimatorPopFloatBinding": {"progressScripts": ["."]}})",
     {{0, DoAction},
      {0.5f, Shows(X, 50, 3)},
      {1.9f, Shows(X, 100, 3)},
      {2.5f, Shows(X, 50, 4)},
      {2.5f, DoAction},
      {2.75f, Shows(X, 75, 4)},
      {5.2f, Shows(X, 0)}}},
    {"AScrollViewComesBackOnHoweverTheRunEnds",
     R"("children": [{"name": "List"}], "components": {"ScrollView": {"content": "List"}, "RxTurnOffScrollRectThenFocus": {"scrollRect": "."}})",
     {{0, Pause()},
      {0, Call("Animator_In")},
      {0.5f, Call("Animator_In")},
      {1.4f, Scrolls(false)},
      {1.6f, Scrolls(true)},
      {2, Call("Animator_In")},
      {2.1f, Call("StopAnim")},
      {2.2f, Scrolls(true)},
      {3, Call("Animator_In")}}},
    {"ASpriteFadesAfterItsDelay",
     R"("components": {"SpriteRenderer": {}, "RxFadeSpriteRenderer": {"spriteRenderer": ".", "delay": 0.5, "ease": "Linear"}})",
     {{0, Call("Tween")},
      {1, Shows(Alpha, 0.5f, 0.03f)},
      {2, Shows(Alpha, 0)},
      {2, Call("ResetTween")},
      {2, Shows(Alpha, 1)}}},
    {"AMeshFadesItsOwnMaterial",
     R"("components": {"MeshRenderer": {}, "RxFadeMesh": {"meshRenderer": ".", "to": 1}})",
     {{0, Call("Tween")}, {0.5f, Pause()}, {1, MeshAlphaIs(0.75f)}}});

using FlightTest = FrameworkTest;

TEST_F(FlightTest, FlightsEndAtTheScreensAnchor) {
    // The Purse carries the LocationItem that the flights aim for, and it has to be listed in the
    // screen's LocationManager before Boot.
    AddNode("HomeScreen", R"({"name": "Purse", "position": [40, 70], "components": {"LocationItem": {}}})");
    Configure("HomeScreen", R"({"LocationManager": {"locations": ["Purse"]}, "HomeScreen": {"locationManager": "."}})");
    Boot();
    BaseFrameworkView::ScreenRoot().Show<HomeScreen>(false);
    RunSeconds(1);
    // startOnEnable sets both animators off as soon as they load, so the screen with the Purse
    // must already be shown.
    Load(
        R"([{"name": "Flier", "components": {"RxAnimatorMoveToLocation": {"settings": {"startOnEnable": true, "deactiveAfterOut": false}}}},
             {"name": "Homer", "components": {"RxStepAnimator": {"moveTowards": true, "moveTowardVelocity": 2000,
                "steps": [{"move": {"active": true}}], "settings": {"startOnEnable": true, "deactiveAfterOut": false}}}}])");
    RunSeconds(0.5f);
    // Moving the anchor after the flights have started shows that they end where it stands now; a
    // target copied at the start would leave them at the old place.
    NodeNamed("Purse")->SetAnchoredPosition({-40, 90});
    RunSeconds(2);

    // Read after the move, and reduced to two dimensions so that depth does not count.
    const Vec2 purse(NodeNamed("Purse")->Position());
    EXPECT_LT(glm::distance(Vec2(NodeNamed("Flier")->Position()), purse), 0.01f);
    // Homer moves by velocity in steps towards the target and is allowed a wider miss than Flier.
    EXPECT_LE(glm::distance(Vec2(NodeNamed("Homer")->Position()), purse), 0.1f);
}

}  // namespace Orvik::Timelines

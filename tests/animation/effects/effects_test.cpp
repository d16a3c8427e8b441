/*
 * Effects that disturb a node for a moment are started here and then checked for what they leave
 * behind. The fixture tests cover the camera shake, the vertex gradient and a tapped button, whose
 * results need exact values or real taps. The timelines cover shakes, hits, tilts and button
 * presses, mostly by starting an effect, interrupting it with a second call or by hiding the node,
 * and reading the transform afterwards.
 */
#include "animation/effects/my_gradient.h"
#include "animation/effects/shakes.h"
#include "support/engine/vector_matchers.h"
#include "support/framework/timeline_test.h"

namespace Orvik {
namespace {

using EffectsTest = FrameworkTest;

// The only descriptor is for NormalShake, so asking for Shake1 must start nothing. The influence
// [1, 0, 0] lets x move while y stays exactly 2, and after the shake the camera is back at its
// loaded position.
TEST_F(EffectsTest, ACameraShakeMovesOnlyItsAxesAndLeavesNoTrace) {
    const auto camera =
        Load(R"({"name": "Camera", "position": [1, 2, -10], "components": {"CameraShaker": {}, "CameraShake": {
        "CameraShaker": ".", "ShakeDescriptors": [{"ShakeEnum": "NormalShake", "PositionInfluence": [1, 0, 0]}]}}})");
    RunFrames();
    CameraShake::Instance()->ShakeCamera(CameraShakeEnum::Shake1);
    EXPECT_FALSE(CameraShake::Instance()->CameraShakeInstance);

    CameraShake::Instance()->ShakeCamera(CameraShakeEnum::NormalShake);
    EXPECT_TRUE(RunUntil([&] { return std::abs(camera->LocalPosition().x - 1) > 0.1f; }, 2));
    EXPECT_EQ(camera->LocalPosition().y, 2);
    RunSeconds(2);
    EXPECT_THAT(camera->LocalPosition(), IsAbout(Vec3(1, 2, -10)));
}

// The gradient overwrites vertex colours instead of tinting them, so the red vertex turns black.
TEST_F(EffectsTest, AGradientReplacesColoursInWholeBytes) {
    const auto gradient = Make<MyGradient>();
    std::array<Vertex, 2> mesh{{{.position{0, -5, 0}, .color = Color::Red}, {.position{0, 5, 0}}}};
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, Color::Black);
    EXPECT_EQ(mesh[1].color, Color::White);

    // The offset moves the upper vertex from 1 to 0.5 along the gradient, and 0.5 * 255 = 127.5 is
    // cut to 127. The lower one would fall to -0.5 and is held at the black end.
    gradient->Offset = 0.5f;
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, Color::Black);
    EXPECT_EQ(mesh[1].color.g, 127 / 255.0f);

    // Both vertices have x 0, so there is no width to divide by.
    gradient->GradientType = MyGradient::Type::Horizontal;
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, Color::White) << "a mesh without width has the start colour";
}

TEST_F(EffectsTest, ATappedButtonDoesNotStayEnlarged) {
    Load(R"({"name": "Ui", "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Ok", "size": [100, 100], "components": {"Image": {}, "Button": {}, "CustomButtonAnimation": {}}}]})");
    RunFrames();
    Tap("Ok");
    EXPECT_GT(NodeNamed("Ok")->LocalScale().x, 1);
    Tap(Vec2(1, 1));
    RunSeconds(0.3f);
    EXPECT_EQ(NodeNamed("Ok")->LocalScale().x, 1);
}

}  // namespace

namespace Timelines {
namespace {

// The home (3, 0, 0) is fixed here, so a script using this check must place the node there. The
// comparison is exact, which means that a finished shake may leave no remainder.
Action IsShaken(bool expected) {
    return [=] { EXPECT_EQ(Scenes::FindNode("It")->LocalPosition() != Vec3(3, 0, 0), expected); };
}

}  // namespace

// The second StartShaking comes while the node is displaced, yet the node must end exactly at 3. A
// hit turns a block of width 1 about its edge, so at 20 degrees the centre rises 0.5 * sin 20 =
// 0.171 and shifts 0.5 - 0.5 * cos 20 = 0.03. The tilt ignores the hit at 0.5 s, so Angle stays 0.
// A release at 0.25 s waits until the button has grown to 1.1 before it shrinks to its own 0.5.
TIMELINES(
    Effects,
    {"AShakeDuringAShakeKeepsTheFirstHome",
     R"("position": [3, 0], "components": {"Shake": {"curve": [[0, 0.2]]}})",
     {{0, Call("StartShaking")},
      {0.5f, IsShaken(true)},
      {0.5f, Shows(X, 3, 0.2f)},
      {0.5f, Call("StartShaking")},
      {1.2f, IsShaken(true)},
      {1.6f, IsShaken(false)}}},
    {"OnlyTheFirstGlobalCallbackShakes",
     R"([{"name": "It", "position": [3, 0], "components": {"Shake": {}}},
         {"name": "One", "components": {"RxAnimator": {"settings": {"afterInCallBack": 1}}}},
         {"name": "Two", "components": {"RxAnimator": {"settings": {"afterInCallBack": 2}}}}])",
     {{0, Call("Animator_In", "", "Two")},
      {0.5f, IsShaken(false)},
      {0.5f, Call("Animator_In", "", "One")},
      {1, IsShaken(true)}},
     true},
    {"AHitRocksOverAnEdgeAndBack",
     R"("components": {"RotateAroundScript": {}})",
     {{0, Call("Hit", "1")},
      {1, Shows(Angle, -20, 0.5f)},
      {1, Shows(Y, 0.171f, 0.005f)},
      {1, SetActive(false)},
      {2.2f, Shows(Angle, 0)},
      {2.2f, Shows(X, 0)}}},
    {"ASidewaysHitRocksToTheLeft",
     R"("components": {"TiltingLeftRight": {}})",
     {{0, Call("Hit", "0")}, {1, Shows(Angle, 20, 0.5f)}, {1, Shows(X, -0.03f, 0.005f)}, {2.2f, Shows(Angle, 0)}}},
    {"ATiltRefusesHitsUntilItEndsAndThenStays",
     R"("components": {"TiltObjectScript": {}})",
     {{0, Call("Hit", "0")},
      {0.5f, Call("Hit", "3")},
      {1.1f, Shows(AngleX, 20, 0.01f)},
      {1.1f, Shows(Y, 0.342f)},
      {1.1f, Shows(Angle, 0)},
      {1.1f, Holds("Busy", "false")}}},
    {"AButtonGrowsInAPauseAndFinishesBeforeItShrinks",
     R"("scale": 0.5, "components": {"CustomButtonAnimation": {"time": 0.5}})",
     {{0, Pause()},
      {0, Call("ToggleOn")},
      {0.25f, Call("ToggleOff")},
      {0.5f, Shows(Scale, 1.1f, 0.03f)},
      {1.1f, Shows(Scale, 0.5f)}}},
    {"AButtonHiddenInItsPressAnimatesAgain",
     R"("components": {"CustomButtonAnimation": {"time": 0.5, "useLast": true}})",
     {{0, Call("ToggleOn")},
      {0.2f, SetActive(false)},
      {0.2f, Call("ToggleOn")},
      {1, Shows(Scale, 1)},
      {1, SetActive(true)},
      {1, Call("ToggleOn")},
      {1.6f, Shows(Scale, 1.1f)}}});

}  // namespace Timelines
}  // namespace Orvik

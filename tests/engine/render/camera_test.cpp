/*
 * Checks that the camera's conversions between world, viewport and screen agree with one another
 * and with the matrix used for drawing. The third component of a converted point is its depth in
 * front of the camera, which is what allows the way back to the world.
 */
#include "engine/render/camera.h"

#include "support/engine/vector_matchers.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    const Ref<Camera> camera = Make<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 90;
    // At 90 degrees the view is as high above its centre as the point is deep, here 5, and 0.5625
    // is the screen's width divided by its height.
    EXPECT_THAT(camera->WorldToViewportPoint({0.5625f * 5, 5, 5}), IsAbout(Vec3(1, 1, 5))) << "the top right corner";
    EXPECT_THAT(camera->ScreenToViewportPoint({270, 240, 2}), IsAbout(Vec3(0.5f, 0.25f, 2)));
    camera->orthographic = true;

    camera->GetNode().SetPosition({1, 2, -10});
    // The point is 5 above the camera, which is half the height of the default orthographic view,
    // so it lands on the top edge at 960.
    EXPECT_EQ(camera->WorldToScreenPoint({1, 7, 0}), Vec3(270, 960, 10));

    camera->GetNode().SetLocalEulerAngles({20, -10, 5});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 world(2, -1, 3);
        const Vec3 screen = camera->WorldToScreenPoint(world);
        const Vec4 drawn = camera->WorldToScreenMatrix() * Vec4(world, 1);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), world), 1e-3f);
        // Dividing by w applies the perspective; without it only the orthographic pass would
        // agree.
        EXPECT_LT(glm::distance(Vec2(drawn) / drawn.w, Vec2(screen)), 0.01f);
    }
}

TEST_F(CameraTest, TheMainOneIsTheTaggedOneOrElseTheFirst) {
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> first = Make<Camera>();
    const Ref<Camera> tagged = Make<Camera>();
    tagged->GetNode().tag = "MainCamera";
    // The tag wins although the other camera was made first, but only while the tagged one is
    // enabled.
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace Engine

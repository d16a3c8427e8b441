/*
 * Converts positions between the world, the screen and a canvas, and stretches a node into a line
 * between two points. The overloads end in one worker each: the pointer lookup without coordinates
 * reads the input first, and the line variants reduce cells or nodes to two positions.
 */
#include "foundation/scene/screen_space.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_utility.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik::OrvikExtensions {

bool HaveNotch() { return Screen::SafeArea().size.y < static_cast<float>(Screen::Height()); }

Vec3 WorldToUISpace(const Ref<Canvas>& parentCanvas, Vec3 worldPos) {
    const Vec2 screenPoint(Camera::Main()->WorldToScreenPoint(worldPos));
    // When the conversion yields no point, the result is the zero vector.
    return {Ui::ScreenToLocal(parentCanvas->GetNode(), screenPoint).value_or(Vec2(0)), 0};
}

Vec2 WorldToAnchorPos(const Ref<Camera>& cam, Vec3 worldPos, Vec2 canvasSize) {
    // The viewport runs from 0 to 1 with its origin in a corner, so half the size is taken off:
    // (0.75, 0.5) on a 1000 by 600 canvas gives (250, 0).
    return canvasSize * Vec2(cam->WorldToViewportPoint(worldPos)) - canvasSize * 0.5f;
}

Vec3 GetMousePositionInWorld(const Ref<Camera>& cam) { return GetMousePositionInWorld(cam, Input::PointerPosition()); }

Vec3 GetMousePositionInWorld(const Ref<Camera>& cam, Vec2 mouseInput) {
    return {Vec2(cam->ScreenToWorldPoint(Vec3(mouseInput, 0))), 0};
}

void DrawLine(const Ref<Node>& line, Vec3 from, Vec3 to) {
    // The midpoint is right only for a node whose pivot is at its centre.
    line->SetLocalPosition({Vec2(from + to) * 0.5f, 0});
    line->SetLocalEulerAngles({0, 0, std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg});
    line->SetSizeDelta({glm::distance(from, to), line->SizeDelta().y});
}

void DrawLine(const Ref<Node>& line, Point from, Point to) { DrawLine(line, from.GetPos(), to.GetPos()); }

void RectDrawLine(const Ref<Node>& line, const Ref<Node>& from, const Ref<Node>& to) {
    DrawLine(line, from->LocalPosition(), to->LocalPosition());
}

}  // namespace Orvik::OrvikExtensions

namespace Orvik::FrameworkExtensions {

Vec2 WorldToPositionInCanvas(Vec3 worldPosition) {
    return OrvikExtensions::WorldToAnchorPos(BaseFrameworkView::BaseGameController().cam, worldPosition,
                                             BaseFrameworkView::ScreenRoot().CanvasSize());
}

}  // namespace Orvik::FrameworkExtensions

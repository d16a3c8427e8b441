#pragma once

#include "foundation/grid/point.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

/// Between the world, the screen and a canvas.
namespace Orvik::OrvikExtensions {

bool HaveNotch();

/// The point of the canvas's rectangle that lies over `worldPos` as the main camera sees it.
Vec3 WorldToUISpace(const Ref<Canvas>& parentCanvas, Vec3 worldPos);
/// Measured from the centre of a canvas that fills the camera's view.
Vec2 WorldToAnchorPos(const Ref<Camera>& cam, Vec3 worldPos, Vec2 canvasSize);

/// At z = 0.
Vec3 GetMousePositionInWorld(const Ref<Camera>& cam);
Vec3 GetMousePositionInWorld(const Ref<Camera>& cam, Vec2 mouseInput);

/// Lays a rectangle between two points of its parent's space. It keeps its height.
void DrawLine(const Ref<Node>& line, Vec3 from, Vec3 to);
void DrawLine(const Ref<Node>& line, Point from, Point to);
void RectDrawLine(const Ref<Node>& line, const Ref<Node>& from, const Ref<Node>& to);

}  // namespace Orvik::OrvikExtensions

namespace Orvik::FrameworkExtensions {

/// From the centre of the screen host's canvas, as the game controller's camera sees the point.
Vec2 WorldToPositionInCanvas(Vec3 worldPosition);

}  // namespace Orvik::FrameworkExtensions

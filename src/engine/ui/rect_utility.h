#pragma once

#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/object/node.h"

namespace Engine {

class Camera;

/// How the plane of a node lies on the screen. The scale on z plays no part in it.
class ScreenProjection {
public:
    /// With no camera, world units are screen pixels.
    ScreenProjection(const Node& node, const Camera* camera);

    Vec2 ToScreen(Vec2 local) const;
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    Rect Bounds(const Rect& local) const;

private:
    glm::mat3 matrix_;
};

/// Conversions for the rectangles of nodes. A node is seen through the camera of its canvas.
namespace Ui {

Vec2 LocalToScreen(const Node& node, Vec2 local);
/// The point of the node's plane that lies under a screen point; none while the node is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);

/// The upright rectangle around the node's, in screen pixels.
Rect ScreenRect(const Node& node);

}  // namespace Ui
}  // namespace Engine

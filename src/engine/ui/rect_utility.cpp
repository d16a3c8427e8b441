/*
 * Converts between the plane of a node and the screen. Each `Ui` function builds a
 * `ScreenProjection` for one call, from the node's pose and the camera of its canvas, and keeps
 * nothing, so a result holds for that moment only. Going back from the screen can fail, which
 * `ContainsScreenPoint` treats as a miss.
 */
#include "engine/ui/rect_utility.h"

#include <array>

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, Vec2(rect.min.x, max.y), max, Vec2(max.x, rect.min.y)};
}

// A node outside any canvas is seen through the main camera.
ScreenProjection ProjectionOf(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    return {node, (canvas ? canvas->ViewCamera() : Camera::Main()).Get()};
}

}  // namespace

ScreenProjection::ScreenProjection(const Node& node, const Camera* camera) {
    const Mat4 full = camera ? camera->WorldToScreenMatrix() * node.LocalToWorld() : node.LocalToWorld();
    // Local z is 0 on the plane, so its column adds nothing, and the depth row is not used.
    // Without both, a node whose z scale is 0 can still be inverted.
    const auto withoutZ = [&](int column) { return Vec3(full[column].x, full[column].y, full[column].w); };
    matrix_ = glm::mat3(withoutZ(0), withoutZ(1), withoutZ(3));
}

Vec2 ScreenProjection::ToScreen(Vec2 local) const {
    const Vec3 point = matrix_ * Vec3(local, 1);
    return point.z == 0 ? Vec2(0) : Vec2(point) / point.z;
}

std::optional<Vec2> ScreenProjection::ToLocal(Vec2 screenPoint) const {
    if (!std::isnormal(glm::determinant(matrix_))) return std::nullopt;
    const Vec3 point = glm::inverse(matrix_) * Vec3(screenPoint, 1);
    // The inverse gives (x, y, 1) / w, so z here is 1 / w, and a positive value means that the
    // point lies in front of the camera.
    if (!(point.z > 0)) return std::nullopt;
    return Vec2(point) / point.z;
}

Rect ScreenProjection::Bounds(const Rect& local) const {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2& corner : CornersOf(local)) {
        const Vec2 point = ToScreen(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Vec2 Ui::LocalToScreen(const Node& node, Vec2 local) { return ProjectionOf(node).ToScreen(local); }

std::optional<Vec2> Ui::ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return ProjectionOf(node).ToLocal(screenPoint);
}

bool Ui::ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(node, screenPoint);
    return local && node.LocalRect().Contains(*local);
}

Rect Ui::ScreenRect(const Node& node) { return ProjectionOf(node).Bounds(node.LocalRect()); }

}  // namespace Engine

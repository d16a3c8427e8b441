#include "engine/render/camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/screen.h"
#include "engine/render/frame/draw_order.h"

namespace Engine {

ENGINE_REGISTER(Camera);

namespace {

Vec2 ScreenPixels() { return glm::max(Vec2(Screen::Size()), Vec2(1)); }

Vec2 Ratio(Vec2 dividend, Vec2 divisor) {
    return {SafeDivide(dividend.x, divisor.x), SafeDivide(dividend.y, divisor.y)};
}

}  // namespace

Ref<Camera> Camera::Main() {
    const std::span<Camera* const> cameras = PerRun<DrawOrder>().Cameras();
    for (Camera* camera : cameras) {
        if (camera->GetNode().tag == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const { return ScreenPixels().x / ScreenPixels().y; }

Vec3 Camera::Forward() const { return GetNode().Rotation() * Vec3(0, 0, 1); }

Vec2 Camera::HalfExtent(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = Inverse(GetNode().Rotation()) * (world - GetNode().Position());
    return {Ratio(Vec2(seen), HalfExtent(seen.z)) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const { return {Vec2(screen) / ScreenPixels(), screen.z}; }

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const { return {Vec2(viewport) * ScreenPixels(), viewport.z}; }

Mat4 Camera::WorldToScreenMatrix() const {
    const Vec2 centre = ScreenPixels() * 0.5f;
    const Vec2 scale = Ratio(centre, HalfExtent(1));
    Mat4 projection(0);
    projection[0].x = scale.x;
    projection[1].y = scale.y;
    projection[orthographic ? 3 : 2] = Vec4(centre, 0, 1);
    return projection * glm::translate(glm::mat4_cast(Inverse(GetNode().Rotation())), -GetNode().Position());
}

void Camera::OnEnable() { PerRun<DrawOrder>().Add(*this); }

void Camera::OnDisable() { PerRun<DrawOrder>().Remove(*this); }

}  // namespace Engine

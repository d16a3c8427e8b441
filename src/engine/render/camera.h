#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace Engine {

/// Looks along its node's z axis and fills the screen.
///
/// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the distance in front
/// of the camera.
class Camera : public Component {
public:
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// From the bottom of the view to its top, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    /// Cameras draw from the lowest to the highest, and the lowest paints the background.
    float depth = 0;
    Color backgroundColor = Color::Black;
    /// A bit for each node layer that it sees.
    int cullingMask = -1;

    /// The enabled camera whose node is tagged "MainCamera", else the first that was enabled; null when there is none.
    static Ref<Camera> Main();

    float Aspect() const;
    Vec3 Forward() const;
    bool Sees(const Node& node) const { return (cullingMask >> (node.layer & 31)) & 1; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    /// To homogeneous screen points: x and y are still to be divided by w.
    Mat4 WorldToScreenMatrix() const;

    ENGINE_TYPE(Camera, Component,
                (orthographic, orthographicSize, fieldOfView, nearClipPlane, depth, backgroundColor, cullingMask))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace Engine

#pragma once

#include "core/views/base_framework_view.h"
#include "foundation/grid/point_types.h"

namespace Orvik {

/// Turns its node about the vertical axis. A direction is a number of quarter turns on from `rotateAdd`.
class ObservableRotate3D : public BaseFrameworkView {
public:
    float rotateAdd = 0;
    /// Degrees a second.
    float rotateSpeed = 1;
    Curve curve;

    /// At once.
    void Set(int direction);
    void Set(PointDirectionBase direction);
    void SetTarget(Vec3 worldPosition);

    /// Over time, in place of the running turn.
    void Rotate(int direction);
    /// The position is in the parent's space.
    void RotateToTarget(Vec3 position);

private:
    Vec3 AnglesOf(int direction) const;
    void TurnTo(Quat target);
    Routine Turn(Quat from, Quat to);

    Subscription turn_;

    ENGINE_TYPE(ObservableRotate3D, BaseFrameworkView, (rotateAdd, rotateSpeed, curve))
};

/// Spins in real time.
class RotateScriptSmooth : public Component {
public:
    /// Degrees a second.
    Vec3 rotateVector{0, 0, 120};

protected:
    void OnUpdate() override;

    ENGINE_TYPE(RotateScriptSmooth, Component, (rotateVector))
};

/// Ticks round in real time.
class RotateScriptSnap : public Component {
public:
    float time = 0.1f;
    float angle = -45;

protected:
    void OnEnable() override { StartRoutine(Tick()); }

private:
    Routine Tick();

    ENGINE_TYPE(RotateScriptSnap, Component, (time, angle))
};

/// Keeps its node upright, however the parent turns.
class FixRotationScript : public Component {
protected:
    void OnLateUpdate() override { GetNode().SetEulerAngles(Vec3(0)); }

    ENGINE_TYPE(FixRotationScript, Component, ())
};

}  // namespace Orvik

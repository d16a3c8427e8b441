#pragma once

#include "core/views/base_framework_view.h"

/// Reactions that tip a node over one of its edges, in game time. They play to their end even while it is hidden.
/// Their test hooks show the furthest poses.

namespace Orvik {

/// Reacts to a hit towards forward (0), the right (1), backward (2) or the left (3).
class DirectionHitScriptBase : public BaseFrameworkView {
public:
    /// Hits are ignored meanwhile.
    bool Busy = false;

    void Hit(int direction);

protected:
    /// Raises `std::out_of_range` for any other direction.
    virtual Routine OnHit(int direction) = 0;

private:
    Subscription reaction_;

    ENGINE_TYPE(DirectionHitScriptBase, BaseFrameworkView, (Busy))
};

/// Rocks over an edge and back, each way taking `time`.
class RotateAroundScript : public DirectionHitScriptBase {
public:
    /// The distance of the edges, and the angles: x to the sides, y forward and backward.
    Vec2 size{0.5f, 1};
    Vec2 rotateAngle{20, 20};
    float time = 1;
    /// Has no effect.
    Curve curve = Curve::Linear();

    void LogCustom() override;
    void LogCustomInt(int value) override;

protected:
    Routine OnHit(int direction) override;

    ENGINE_TYPE(RotateAroundScript, DirectionHitScriptBase, (size, rotateAngle, time, curve))
};

/// Tilts over an edge as far as `curve` says, and stays where that ends.
class TiltObjectScript : public DirectionHitScriptBase {
public:
    Vec2 size{0.5f, 1};
    Vec2 rotateAngle{20, 20};
    float time = 1;
    Curve curve = Curve::Linear();

    void LogCustom() override;
    void LogCustomInt(int value) override;

protected:
    void OnEnable() override { Busy = false; }
    Routine OnHit(int direction) override;

    ENGINE_TYPE(TiltObjectScript, DirectionHitScriptBase, (size, rotateAngle, time, curve))
};

/// Rocks to the left (0) or the right and back, each way taking `time`.
class TiltingLeftRight : public BaseFrameworkView {
public:
    float sizeDistance = 0.5f;
    float rotateAngle = 20;
    Vec3 axisVector{0, 0, 1};
    float time = 1;
    /// Has no effect.
    Curve curve = Curve::Linear();

    void Hit(int leftOrRight);

    void LogCustom() override;
    void LogCustomInt(int value) override;

private:
    Subscription reaction_;

    ENGINE_TYPE(TiltingLeftRight, BaseFrameworkView, (sizeDistance, rotateAngle, axisVector, time, curve))
};

}  // namespace Orvik

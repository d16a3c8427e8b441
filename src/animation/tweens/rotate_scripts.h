#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Turns by `rotateVector` degrees a second of game time, from no rotation at first.
class RotateScript : public Component {
public:
    Vec3 rotateVector{0, 0, 120};
    /// Waited again each time it is enabled.
    float delayStartTime = 0;

protected:
    void OnEnable() override { countdown_ = delayStartTime; }
    void OnFirstRun() override { GetNode().SetLocalEulerAngles(Vec3(0)); }
    void OnUpdate() override;

private:
    float countdown_ = 0;

    ENGINE_TYPE(RotateScript, Component, (rotateVector, delayStartTime))
};

/// Turns by `rotateVector` degrees a second, also while the game is paused.
class RotateScriptUnscaledTime : public Component {
public:
    Vec3 rotateVector{0, 0, 120};

protected:
    void OnUpdate() override;

    ENGINE_TYPE(RotateScriptUnscaledTime, Component, (rotateVector))
};

/// Turns by the three forces, in degrees for each sixtieth of a second of game time.
class RotateScriptAdvanced : public Component {
public:
    float xForceDirection = 0;
    float yForceDirection = 0;
    float zForceDirection = 0;
    float speedMultiplier = 1;
    /// About the world's axes instead of the node's own.
    bool worldPivote = false;
    /// Over each `timeCurve` seconds the speed follows `curve` and, with `scale`, the size follows `scaleCurve`.
    bool useCurve = false;
    float timeCurve = 0;
    Curve curve{{{0, 1}, {1, 1}}};
    bool scale = false;
    Curve scaleCurve{{{0, 1}, {1, 1}}};

protected:
    void OnUpdate() override;

    ENGINE_TYPE(RotateScriptAdvanced, Component,
                (xForceDirection, yForceDirection, zForceDirection, speedMultiplier, worldPivote, useCurve, timeCurve,
                 curve, scale, scaleCurve))
};

/// Puts its node on a circle round its parent's origin, clockwise from `localPos` unless reversed.
class RotateZScript : public Component {
public:
    Vec3 localPos{0};
    bool reverse = false;

    void Rotate(int progress100) { Rotate(progress100 / 100.0f); }
    void Rotate(float progress);

    ENGINE_TYPE(RotateZScript, Component, (localPos, reverse))
};

}  // namespace Orvik

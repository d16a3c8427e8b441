#pragma once

#include <memory>
#include <vector>

#include "engine/core.h"

namespace Engine {

/// One shake: smooth noise that swells over `fadeIn` seconds and dies away over `fadeOut`.
struct CameraShakeInstance {
    float magnitude = 0;
    /// Changes of direction a second.
    float roughness = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    /// The reach on each axis at a magnitude of 1, in units and in degrees.
    Vec3 positionInfluence{0.15f};
    Vec3 rotationInfluence{1};
    float elapsed = 0;
    /// Where in the noise it starts.
    float seed = 0;

    bool HasEnded() const { return elapsed >= fadeIn + fadeOut; }
    /// Each axis is within the magnitude.
    Vec3 Amount() const;
};

/// Shakes its node in game time. Shakes add up, on top of whatever else moves the node, and leave no trace.
class CameraShaker : public Component {
public:
    /// The shake can be adjusted while it runs.
    std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Displace(Vec3 position, Vec3 angles);

    std::vector<std::shared_ptr<CameraShakeInstance>> shakes_;
    Vec3 positionOffset_{0};
    Vec3 angleOffset_{0};

    ENGINE_TYPE(CameraShaker, Component, ())
};

}  // namespace Engine

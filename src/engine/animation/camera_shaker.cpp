/*
 * Moves a node by the sum of its running shakes, each a stretch of Perlin noise under a rising and
 * falling strength. The offset applied last is remembered and taken off before the next goes on,
 * which keeps other movement of the node intact. Shakes are shared with the callers of ShakeOnce()
 * and dropped here when their time is up.
 */
#include "engine/animation/camera_shaker.h"

#include <glm/gtc/noise.hpp>

namespace Engine {

ENGINE_REGISTER(CameraShaker);

Vec3 CameraShakeInstance::Amount() const {
    // With a fadeIn of 0.5 and a fadeOut of 2, the strength is 0.5 at 0.25 seconds, 1 at 0.5 and
    // 0.5 again at 1.5.
    const float strength =
        elapsed < fadeIn ? TimeFraction(elapsed, fadeIn) : 1 - TimeFraction(elapsed - fadeIn, fadeOut);
    // Rows far apart make the axes move independently, and the halves keep off the grid points,
    // where Perlin noise is zero.
    const auto noise = [along = seed + elapsed * roughness](float row) { return glm::perlin(Vec2(along, row)); };
    return Vec3(noise(0.5f), noise(10.5f), noise(20.5f)) * magnitude * strength;
}

std::shared_ptr<CameraShakeInstance> CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeIn,
                                                             float fadeOut) {
    constexpr float kSeeds = 100;
    return shakes_.emplace_back(
        std::make_shared<CameraShakeInstance>(CameraShakeInstance{.magnitude = magnitude,
                                                                  .roughness = roughness,
                                                                  .fadeIn = fadeIn,
                                                                  .fadeOut = fadeOut,
                                                                  .seed = Random::Range(0.0f, kSeeds)}));
}

void CameraShaker::OnUpdate() {
    if (shakes_.empty()) return;
    for (const auto& shake : shakes_) shake->elapsed += Time::Delta();
    std::erase_if(shakes_, [](const auto& shake) { return shake->HasEnded(); });

    // When the last shake has just ended, these stay zero and Displace() takes off the remaining
    // offset; later frames return early.
    Vec3 position(0);
    Vec3 angles(0);
    for (const auto& shake : shakes_) {
        const Vec3 amount = shake->Amount();
        position += amount * shake->positionInfluence;
        angles += amount * shake->rotationInfluence;
    }
    Displace(position, angles);
}

void CameraShaker::OnDisable() {
    shakes_.clear();
    Displace(Vec3(0), Vec3(0));
}

void CameraShaker::Displace(Vec3 position, Vec3 angles) {
    Node& node = GetNode();
    node.SetLocalPosition(node.LocalPosition() - std::exchange(positionOffset_, position) + position);
    node.SetLocalEulerAngles(node.LocalEulerAngles() - std::exchange(angleOffset_, angles) + angles);
}

}  // namespace Engine

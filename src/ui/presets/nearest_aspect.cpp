/*
 * Measures ratios of width to height and finds the closest recorded one in a single pass.
 */
#include "ui/presets/nearest_aspect.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace Orvik::AspectChoice {

float AspectOf(const Ref<Camera>& camera) {
    const Vec2 screen(Screen::Size());
    return camera ? camera->Aspect() : SafeDivide(screen.x, screen.y);
}

float MainAspect() { return AspectOf(Camera::Main()); }

int NearestIndex(int count, const std::function<float(int)>& aspectAt, float aspect, float epsilon) {
    int nearest = -1;
    float shortest = epsilon;
    for (int i = 0; i < count; ++i) {
        // Strictly less, so the first of equals stays: for 1.75 among 1.5 and 2.0, index 0 wins. A
        // distance of exactly `epsilon` is refused.
        if (const float distance = std::abs(aspectAt(i) - aspect); distance < shortest) {
            nearest = i;
            shortest = distance;
        }
    }
    return nearest;
}

}  // namespace Orvik::AspectChoice

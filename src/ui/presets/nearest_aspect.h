#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Camera;
}

/// Choosing among entries that were each recorded for one ratio of width to height.
namespace Orvik::AspectChoice {

/// Some entry always wins.
inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
/// An entry this near was recorded for the same shape of screen.
inline constexpr float kSameAspect = 0.001f;

/// That of the screen for a null camera.
float AspectOf(const Ref<Camera>& camera);
float MainAspect();

/// The first of the nearest entries, if it is less than `epsilon` away; else -1.
int NearestIndex(int count, const std::function<float(int)>& aspectAt, float aspect, float epsilon);

/// The same in a list; null for none.
template <class Entry>
Entry* Nearest(std::vector<Entry>& entries, float aspect, float epsilon) {
    const int index = NearestIndex(Count(entries), [&](int i) { return entries[i].aspect; }, aspect, epsilon);
    return index < 0 ? nullptr : &entries[index];
}

}  // namespace Orvik::AspectChoice

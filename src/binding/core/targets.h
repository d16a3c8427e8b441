#pragma once

#include "foundation/collections/present_entries.h"

namespace Orvik {

/// Visits a binding's optional targets, in order. Each is a `Ref` or a list of them; those that are not set are
/// skipped.
template <class Visit, class... Targets>
void ForEachTarget(Visit visit, const Targets&... targets) {
    const auto visitOne = [&](const auto& target) {
        if constexpr (std::ranges::range<decltype(target)>) {
            ForEachPresent(target, visit, {});
        } else if (target) {
            visit(*target);
        }
    };
    (visitOne(targets), ...);
}

template <class... Targets>
void SetTargetsColor(Color color, const Targets&... targets) {
    ForEachTarget([color](auto& target) { target.color = color; }, targets...);
}

template <class Picture, class... Targets>
void SetTargetsSprite(const Picture& sprite, const Targets&... targets) {
    ForEachTarget([&](auto& target) { target.sprite = sprite; }, targets...);
}

template <class Shared, class... Targets>
void SetTargetsMaterial(const Shared& material, const Targets&... targets) {
    ForEachTarget([&](auto& target) { target.material = material; }, targets...);
}

template <class... Targets>
void SetTargetsEnabled(bool enabled, const Targets&... targets) {
    ForEachTarget([enabled](Component& target) { target.SetEnabled(enabled); }, targets...);
}

}  // namespace Orvik

#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Whether a reference that scene data should have set is there; logs `missing` when it is not.
template <class T>
bool IsPresent(const Ref<T>& reference, std::string_view missing = "a reference is null") {
    if (!reference) Log::Error(missing);
    return static_cast<bool>(reference);
}

/// Visits the entries of a list of references from scene data, in order. One that is null or destroyed is skipped, and
/// logged unless `missing` is empty. The list may change meanwhile.
/// The visitor is taken by value, as the standard algorithms take theirs, so that it may keep state of its own.
template <class T, class Visit>
void ForEachPresent(const std::vector<Ref<T>>& list, Visit visit,  // NOLINT(performance-unnecessary-value-param)
                    std::string_view missing = "a list entry is null") {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (T* entry = list[i].Get()) {
            std::invoke(visit, *entry);
        } else if (!missing.empty()) {
            Log::Error(missing);
        }
    }
}

}  // namespace Orvik

/*
 * Keeps the pairs in a vector searched from the front, so a key set again keeps its place and
 * takes the new value, also within one initializer list.
 */
#include "engine/services/event_values.h"

#include <algorithm>

namespace Engine {

AttributionValues::AttributionValues(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void AttributionValues::Set(std::string key, std::optional<std::string> value) {
    const auto known = std::ranges::find(entries_, key, &Entry::first);
    if (known != entries_.end()) {
        known->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

}  // namespace Engine

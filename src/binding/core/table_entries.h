#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// An entry of a binding's table. A value that has none is a fault of the scene: it is logged, and gives null.
template <class T>
const T* TableEntry(const Component& binding, const std::vector<T>& table, int value) {
    if (HasIndex(table, value)) return &table[value];
    Log::Error(fmt::format("{} has no entry {}", binding.Describe(), value));
    return nullptr;
}

/// For editing aids: replaces an entry, or adds one at the end when there is no such.
template <class T>
void RecordEntry(std::vector<T>& table, int index, T entry) {
    (HasIndex(table, index) ? table[index] : table.emplace_back()) = std::move(entry);
}

}  // namespace Orvik

/*
 * Stores each map as two lists, where the key and the value at one position belong together, and
 * keeps a hash index from key to position beside them. The index is not saved; `PositionOf` fills
 * it as keys are looked up, and both reading and `Set` go through it. Whatever shortens or
 * reorders the lists must therefore clear the index as well.
 */
#include "core/saves/serializable_dictionary.h"

#include <numeric>

namespace Orvik {

ENGINE_REGISTER(BaseSerializableDictionary, IntegerSerializableDictionary, FloatSerializableDictionary,
                LongSerializableDictionary, BooleanSerializableDictionary);

bool BaseSerializableDictionary::Exist(int key) const { return std::ranges::find(keys, key) != keys.end(); }

template <class V>
V SerializableDictionary<V>::operator[](int key) const {
    const std::optional<std::size_t> position = PositionOf(key);
    return position ? items.at(*position) : defaultValue;
}

template <class V>
void SerializableDictionary<V>::Set(int key, V value) {
    constexpr bool kSilentWhenEqual = std::is_same_v<V, int> || std::is_same_v<V, float>;

    if (const std::optional<std::size_t> position = PositionOf(key)) {
        if (kSilentWhenEqual && items.at(*position) == value) return;
        items.at(*position) = value;
    } else {
        // The position is taken before the lists grow: with two keys stored, the new one gets 2,
        // which is where both lists then put it.
        dictionary_.emplace(key, keys.size());
        keys.push_back(key);
        items.push_back(value);
    }
    DataUpdated.Publish(key);
}

template <class V>
void SerializableDictionary<V>::ClearDict() {
    keys.clear();
    items.clear();
    dictionary_.clear();
}

template <class V>
void SerializableDictionary<V>::Repair() {
    // Five keys with three values leave three pairs. The index is dropped because it may point
    // past the new end; later lookups rebuild it.
    const std::size_t length = std::min(keys.size(), items.size());
    keys.resize(length);
    items.resize(length);
    dictionary_.clear();
}

template <class V>
std::optional<std::size_t> SerializableDictionary<V>::PositionOf(int key) const {
    // Only the integer and the float map check their index.
    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float>) {
        // An index smaller than the lists is normal, as it fills on demand; only a larger one
        // shows that they disagree.
        if (dictionary_.size() > items.size()) ReportStaleIndex();
    }
    if (const auto indexed = dictionary_.find(key); indexed != dictionary_.end()) return indexed->second;

    // Keys that came from a file are found by a linear search once and then remembered. An absent
    // key is searched for each time, and of duplicates the first wins.
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return std::nullopt;
    return dictionary_[key] = found - keys.begin();
}

template <class V>
void SerializableDictionary<V>::ReportStaleIndex() const {
    Log::Error("the map's index and lists disagree");
    for (const V item : items) Log::Info(fmt::format("Item{}", item));
    for (const int key : keys) Log::Info(fmt::format("Key{}", key));
    for (const auto& [key, position] : dictionary_) Log::Info(fmt::format("{}/{}", key, position));
}

// The header declares these `extern`, so a new value type needs a line in both places.
template class SerializableDictionary<int>;
template class SerializableDictionary<float>;
template class SerializableDictionary<std::int64_t>;
template class SerializableDictionary<bool>;

int IntegerSerializableDictionary::Sum() const {
    // Added up in 64 bits, so that the total is still exact when its range is checked.
    const std::int64_t sum = std::accumulate(items.begin(), items.end(), std::int64_t{0});
    if (!std::in_range<int>(sum)) throw std::overflow_error("the sum of the map's values overflows");
    return static_cast<int>(sum);
}

int IntegerSerializableDictionary::Max() const { return keys.empty() ? -1 : std::ranges::max(keys); }

void IntegerSerializableDictionary::SetCurrent(int value) {
    if (std::exchange(currentValue_, value) != value) CurrentUpdated.Publish(value);
}

float FloatSerializableDictionary::CountValue() const { return std::accumulate(items.begin(), items.end(), 0.0f); }

void FloatSerializableDictionary::SetCurrent(float value) {
    // Measured from the last value kept, so small steps add up: from 1.0, 1.0006 is ignored but
    // 1.0012 is taken.
    constexpr float kTolerance = 0.001f;
    if (std::abs(value - currentValue_) > kTolerance) currentValue_ = value;
}

}  // namespace Orvik

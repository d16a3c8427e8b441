#pragma once

#include "foundation/prelude.h"

/// Maps from integer keys that are saved as two parallel lists. Read one with `map[key]`, change it with `Set`.

namespace Orvik {

class BaseSerializableDictionary : public Reflected {
public:
    std::vector<int> keys;
    /// The key of each changed entry.
    Subject<int> DataUpdated;
    Subject<int> CurrentUpdated;

    /// Publishes nothing.
    virtual void ClearDict() = 0;
    virtual bool Exist(int key) const;

    ENGINE_TYPE(BaseSerializableDictionary, Reflected, (keys))
};

/// The values, and the index that is filled as keys are looked up.
template <class V>
class SerializableDictionary : public BaseSerializableDictionary {
public:
    /// What an absent key reads as.
    V defaultValue{};
    std::vector<V> items;

    V operator[](int key) const;
    /// Publishes the key, except that the integer and the float map stay silent when the value is the same.
    void Set(int key, V value);

    void ClearDict() override;
    bool Exist(int key) const override { return PositionOf(key).has_value(); }

protected:
    /// Cuts lists that were stored with different lengths to the shorter.
    void Repair();

    template <class Map>
    static Map CloneOf(const Map& source) {
        Map clone;
        clone.keys = source.keys;
        clone.items = source.items;
        return clone;
    }

private:
    std::optional<std::size_t> PositionOf(int key) const;
    void ReportStaleIndex() const;

    mutable std::unordered_map<int, std::size_t> dictionary_;
};

extern template class SerializableDictionary<int>;
extern template class SerializableDictionary<float>;
extern template class SerializableDictionary<std::int64_t>;
extern template class SerializableDictionary<bool>;

class IntegerSerializableDictionary : public SerializableDictionary<int> {
public:
    IntegerSerializableDictionary() = default;
    IntegerSerializableDictionary(int currValue, int defaultVal) : currentValue_(currValue) {
        defaultValue = defaultVal;
    }

    void Add(int key, int amount) { Set(key, (*this)[key] + amount); }

    int Count() const { return Engine::Count(items); }
    /// Raises `std::overflow_error` for a total that is no `int`.
    int Sum() const;
    int CountValue() const { return Sum(); }
    /// The largest key; -1 when there is none.
    int Max() const;

    int Current() const { return currentValue_; }
    void SetCurrent(int value);

    /// Of the entries alone, as are the clones of the other maps.
    IntegerSerializableDictionary Clone() const { return CloneOf(*this); }
    void AfterRead() { Repair(); }

    ENGINE_TYPE(IntegerSerializableDictionary, BaseSerializableDictionary, (items))

private:
    int currentValue_ = 0;
};

class FloatSerializableDictionary : public SerializableDictionary<float> {
public:
    FloatSerializableDictionary() = default;
    FloatSerializableDictionary(float currValue, float defaultVal) : currentValue_(currValue) {
        defaultValue = defaultVal;
    }

    float Count() const { return static_cast<float>(items.size()); }
    /// The sum of the values.
    float CountValue() const;

    float Current() const { return currentValue_; }
    /// Ignores a change of a thousandth or less.
    void SetCurrent(float value);

    FloatSerializableDictionary Clone() const { return CloneOf(*this); }
    void AfterRead() { Repair(); }

    ENGINE_TYPE(FloatSerializableDictionary, BaseSerializableDictionary, (items))

private:
    float currentValue_ = 0;
};

class LongSerializableDictionary : public SerializableDictionary<std::int64_t> {
public:
    LongSerializableDictionary Clone() const { return CloneOf(*this); }
    void AfterRead() { Repair(); }

    ENGINE_TYPE(LongSerializableDictionary, BaseSerializableDictionary, (defaultValue, items))
};

class BooleanSerializableDictionary : public SerializableDictionary<bool> {
public:
    BooleanSerializableDictionary Clone() const { return CloneOf(*this); }
    void AfterRead() { Repair(); }

    ENGINE_TYPE(BooleanSerializableDictionary, BaseSerializableDictionary, (defaultValue, items))
};

}  // namespace Orvik

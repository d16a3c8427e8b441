#pragma once

#include "foundation/prelude.h"

/// Typed handles on the stored preferences. They hold little but a key, so they are cheap to make where needed.

namespace Orvik {

/// The SDK layer's fixed preferences.
ENGINE_ENUM(PlayerPrefEnum, test_device_id, cache_consent_admob, level_difficulty, played);

class PlayerPrefInt {
public:
    std::function<void(int)> OnChanged;

    explicit PlayerPrefInt(std::string name) : name_(std::move(name)) {}
    /// Stores `defaultValue` unless something is stored.
    PlayerPrefInt(std::string name, int defaultValue);
    /// Under "extra_" and the member's name.
    explicit PlayerPrefInt(PlayerPrefEnum name);

    int Value() const;
    void SetValue(int value);
    bool BoolValue() const { return Value() != 0; }
    void SetBoolValue(bool value);
    bool HasKey() const;

private:
    std::string name_;
};

/// Stored as text, and read once.
class PlayerPrefLong {
public:
    std::function<void(std::int64_t)> OnChanged;

    /// Raises `DataError` when the stored text is not a number.
    explicit PlayerPrefLong(std::string name);

    std::int64_t Value() const { return currentValue_; }
    void SetValue(std::int64_t value);

private:
    std::string name_;
    std::int64_t currentValue_ = 0;
};

class PlayerPrefString {
public:
    explicit PlayerPrefString(std::string name, std::string defaultValue = {})
        : name_(std::move(name)), default_(std::move(defaultValue)) {}

    /// A text that is not empty is stored.
    bool Exist() const;
    std::string Value() const;
    void SetValue(std::string_view value);
    void Clear();

private:
    std::string name_;
    std::string default_;
};

/// Works on `Current` and stores it after each change.
class PlayerPrefListInt {
public:
    std::string key;
    std::vector<int> defaultValue;
    std::vector<int> Current;

    explicit PlayerPrefListInt(std::string key, std::vector<int> defaultValue = {});

    /// What is stored; the default when that is absent or damaged.
    std::vector<int> Get() const;
    bool Contains(int value) const;
    void Add(int value);
    /// False when the list already holds it.
    bool AddDistinct(int value);
    void Remove(int value);
    void RemoveAll(int value);
    void Save() const;
};

}  // namespace Orvik

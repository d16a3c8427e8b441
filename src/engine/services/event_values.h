#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// One parameter of an analytics event.
struct AnalyticsParameter {
    /// A text, which may be absent, a whole number or a real number.
    using Content = std::variant<std::optional<std::string>, std::int64_t, double>;

    std::string key;
    Content value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

/// The values of an attribution event: texts by key, in the order in which the keys were first set.
class AttributionValues {
public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    AttributionValues() = default;
    AttributionValues(std::initializer_list<Entry> entries);

    /// The last value of a key wins.
    void Set(std::string key, std::optional<std::string> value);
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace Engine

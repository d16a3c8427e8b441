#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace Engine {

/// A remote value. It travels as text, which is empty when there is none.
struct RemoteValue {
    std::string text;

    /// Nothing when the text is not of that kind.
    std::optional<std::int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
    std::optional<bool> AsBoolean() const;
};

/// Values by key that operators change without a new build.
class RemoteConfig {
public:
    using Values = std::map<std::string, RemoteValue, std::less<>>;

    /// How the request for a fetch ended.
    enum class Outcome { Completed, Faulted, Cancelled };
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        DateTime fetchTime;
        DateTime throttledUntil;
    };

    virtual ~RemoteConfig() = default;

    /// What `GetValue` answers for a key without an activated value.
    virtual void SetDefaults(Values defaults) = 0;
    /// Asks the server, whatever the age of the last answer. `done` is called on a later frame.
    virtual void Fetch(std::function<void(Outcome)> done) = 0;
    /// From now on `GetValue` answers what was fetched, also in later runs.
    virtual void Activate() = 0;

    virtual RemoteValue GetValue(std::string_view key) const = 0;
    virtual FetchInfo Info() const = 0;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"
#include "engine/services/event_values.h"

namespace Engine {

ENGINE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

/// Collects the app's events and what is known about its user.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Finds out whether analytics can run on this device, mending what it can.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

/// Keeps a trail for the report of a crash. It can be used at any time.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void Log(const std::string& line) = 0;
    /// An error that the app survived.
    virtual void RecordException(const std::string& description) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

/// How a request to a service ended.
struct TaskOutcome {
    enum class State : int { Running, Completed, Canceled, Faulted };

    struct Error {
        /// The service's own code; absent for an error from elsewhere.
        std::optional<int> code;
        std::string message;
    };

    State state = State::Completed;
    std::vector<Error> errors{};
};

/// Knows the id of this installation of the app.
class Installations {
public:
    virtual ~Installations() = default;

    /// The id is empty unless the request completed.
    virtual void RequestId(std::function<void(const TaskOutcome&, const std::string& id)> onAnswered) = 0;
};

}  // namespace Engine

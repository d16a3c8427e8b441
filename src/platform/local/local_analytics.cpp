/*
 * Writes analytics and crash calls to the journal, each kind under its own channel, and answers
 * the two asynchronous questions through Services::Post. Only analytics heeds the collection
 * switch; crash entries are recorded regardless.
 */
#include "platform/local/local_analytics.h"

#include "engine/device/system.h"
#include "engine/services/services.h"
#include "platform/local/event_journal.h"

namespace Platform {

using namespace Engine;

namespace {

using Channel = EventJournal::Channel;

// A missing value is still recorded, as a JSON null, so clearing a property leaves a trace.
void RecordValue(Channel channel, std::string name, std::optional<std::string> value) {
    EventJournal::Current().Record(channel, std::move(name), {{"value", std::move(value)}});
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    // Binds a copy of the status, so changing the field during the delay does not alter this
    // answer.
    Services::Post(std::bind_front(std::move(onChecked), dependencyStatus), delaySeconds);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (collecting_) EventJournal::Current().Record(Channel::analytics, name, parameters);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    if (collecting_) RecordValue(Channel::user, name, value);
}

// Going through SetUserProperty puts the id under the collection switch too.
void LocalAnalytics::SetUserId(const std::string& id) { SetUserProperty("user_id", id); }

void LocalCrashReporter::Log(const std::string& line) { RecordValue(Channel::crash, "log", line); }

void LocalCrashReporter::RecordException(const std::string& description) {
    RecordValue(Channel::crash, "exception", description);
}

void LocalCrashReporter::SetUserId(const std::string& id) { RecordValue(Channel::crash, "user_id", id); }

void LocalInstallations::RequestId(std::function<void(const TaskOutcome&, const std::string&)> onAnswered) {
    // Any state other than Completed comes with an empty id.
    const std::string id = outcome.state == TaskOutcome::State::Completed ? System::DeviceId() : "";
    Services::Post(std::bind_front(std::move(onAnswered), outcome, id), delaySeconds);
}

}  // namespace Platform

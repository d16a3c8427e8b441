#include "sdk/analytics/records/analytic_log.h"

#include <fmt/ranges.h>

#include "core/logging/ui_debug_log.h"
#include "engine/device/system.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "engine/services/services.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/tracking_helper.h"

namespace Vostrel {

void BaseVostrelAnalyticLog::Post(bool logAf, int debugLog) {
    if (VostrelAnalyticTracker::FirebaseReady()) {
        Send(logAf);
    } else {
        Enqueue(logAf);
    }
    if (debugLog >= 1) Display(debugLog);
}

void BaseVostrelAnalyticLog::Enqueue(bool logAf) const {
    Log::Info("Firebase not ready : VostrelAnalyticTracker.FirebaseReady, pust to queued");
    std::unique_ptr<BaseVostrelAnalyticLog> queued = Copy();
    queued->postAf_ = logAf;
    queued->wasQueued_ = true;
    VostrelTrackingHelper::NotReadyQueues().push_back(std::move(queued));
}

void BaseVostrelAnalyticLog::Send(bool logAf) {
    LogParameters list = GetParameters();
    list.emplace_back("network_connect_type", EnumName(GetConnectionType()));
    list.insert(list.end(), extra_.begin(), extra_.end());

    OnSend(list);
    Services::Get<Analytics>().LogEvent(EventName(), ToAnalyticsParameters(list));
    if (logAf) LogAf(list);
}

void BaseVostrelAnalyticLog::Display(int debugLog) const {
    constexpr int kKeptForOverlay = 2;
    std::vector<std::string> lines;
    for (const LogParameter& parameter : GetParameters()) lines.push_back(parameter.GetDisplay());
    const std::string text = fmt::format("Log: {}\n{}", EventName(), fmt::join(lines, "\n"));

    Log::Info("Vostrel " + text);
    if (debugLog > kKeptForOverlay) return;
    Orvik::UIDebugLog::LogError(text, Orvik::LogType::Service, debugLog == kKeptForOverlay);
}

void BaseVostrelAnalyticLog::LogAf(const LogParameters& listParameters) const {
    Services::Get<Attribution>().SendEvent(EventName(), ToAttributionValues(listParameters));
}

BaseVostrelAnalyticLog& BaseVostrelAnalyticLog::SetExtraParameter(LogParameters extra) {
    extra_ = std::move(extra);
    return *this;
}

network_connect_type BaseVostrelAnalyticLog::GetConnectionType() {
    switch (System::Network()) {
        case Reachability::NotReachable: return network_connect_type::none;
        case Reachability::CarrierData: return network_connect_type::mobile;
        case Reachability::LocalNetwork: return network_connect_type::wifi;
    }
    return network_connect_type::other;
}

bool BaseVostrelAnalyticLog::IsInternetConnection() { return System::IsOnline(); }

void BaseVostrelAnalyticLog::AddWhenSet(LogParameters& list, ParameterEnum name, const std::string& value) {
    if (!value.empty()) list.emplace_back(name, value);
}

void BaseVostrelAnalyticLog::AddWhenSet(LogParameters& list, ParameterEnum name, int value) {
    if (value != kUnset) list.emplace_back(name, value);
}

CustomVostrelLog::CustomVostrelLog(std::string name, std::optional<LogParameters> logs)
    : logs_(std::move(logs)), name_(std::move(name)) {}

CustomVostrelLog::CustomVostrelLog(vostrel_log_enum log, std::optional<LogParameters> logs)
    : CustomVostrelLog(EnumName(log), std::move(logs)) {}

// The list that was given grows by what the post added, so the debug display shows that too.
void CustomVostrelLog::OnSend(const LogParameters& sent) {
    if (logs_) logs_ = sent;
}

std::unique_ptr<BaseVostrelAnalyticLog> CustomVostrelLog::Copy() const {
    return std::make_unique<CustomVostrelLog>(*this);
}

void BaseVostrelAnalyticLogAppflyer::Post() const {
    Services::Get<Attribution>().SendEvent(EventName(), GetParameters());
}

}  // namespace Vostrel

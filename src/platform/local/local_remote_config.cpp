/*
 * Serves configuration values from a local file in three stages. Fetch posts Answer, which reads
 * the server file into fetched_; Activate moves that into active_ and saves it; GetValue then
 * looks in active_ before defaults_. Fetched values are thus invisible until Activate is called,
 * and the constructor restores the last activated set on the next start.
 */
#include "platform/local/local_remote_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/device/system.h"
#include "engine/services/services.h"
#include "engine/storage/save_files.h"

namespace Platform {

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kActiveFile = "remote_config_active.json";
constexpr double kThrottleSeconds = 3600;
/// Writing JSON recurses, so what is nested absurdly deep is dropped while it is read.
constexpr int kMaxDepth = 64;

// Gives no values when the text is malformed or is not an object, because a failed parse without
// exceptions yields a discarded value.
template <class Source>
std::optional<RemoteConfig::Values> ParseValues(Source&& source) {
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
    const Json object =
        Json::parse(std::forward<Source>(source), isShallow, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!object.is_object()) return std::nullopt;

    RemoteConfig::Values values;
    for (const auto& [key, value] : object.items()) {
        // A null is skipped so that the default shows through. From {"a": 5, "b": null} comes only
        // a, with the text 5.
        if (!value.is_null()) values[key].text = value.is_string() ? value.template get<std::string>() : value.dump();
    }
    return values;
}

/// Not through `SaveFiles`: the file is not the app's, and may be edited while it runs.
std::optional<RemoteConfig::Values> AskServer() {
    const std::filesystem::path path = SaveFiles::Folder() / LocalRemoteConfig::kServerFile;
    // No file means an empty configuration, which is a successful fetch and not a failure.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return RemoteConfig::Values();
    return ParseValues(std::ifstream(path));
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() {
    const std::optional<std::string> stored = SaveFiles::Read(kActiveFile);
    if (!stored) return;
    if (std::optional<Values> values = ParseValues(*stored)) {
        active_ = *std::move(values);
    } else {
        SaveFiles::MoveAside(kActiveFile);
    }
}

void LocalRemoteConfig::Fetch(std::function<void(Outcome)> done) {
    ++fetchCount;
    info_.lastFetchStatus = FetchStatus::Pending;
    // The script is read when the answer is due, so a test can still change it during the delay.
    Services::Post([this, done = std::move(done)] { done(Answer()); }, delaySeconds);
}

RemoteConfig::Outcome LocalRemoteConfig::Answer() {
    if (script == Script::Cancel) return Outcome::Cancelled;
    if (script == Script::Throttle) {
        info_.throttledUntil = DateTime::UtcNow().AddSeconds(kThrottleSeconds);
        return Failure(FailureReason::Throttled);
    }
    if (script == Script::Fail || !System::IsOnline()) return Failure(FailureReason::Error);

    fetched_ = AskServer();
    if (!fetched_) return Failure(FailureReason::Error);
    // Replaces the whole record, so that nothing of an earlier failure stays in it.
    info_ = {FetchStatus::Success, FailureReason::None, DateTime::UtcNow(), {}};
    return Outcome::Completed;
}

RemoteConfig::Outcome LocalRemoteConfig::Failure(FailureReason reason) {
    info_.lastFetchStatus = FetchStatus::Failure;
    info_.failureReason = reason;
    return Outcome::Faulted;
}

void LocalRemoteConfig::Activate() {
    if (!fetched_) return;
    // The exchange leaves fetched_ empty, so a second Activate without a new fetch changes
    // nothing.
    active_ = *std::exchange(fetched_, std::nullopt);
    if (active_.empty()) return SaveFiles::Delete(kActiveFile);

    Json object;
    for (const auto& [key, value] : active_) object[key] = value.text;
    SaveFiles::Write(kActiveFile, object.dump());
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace Platform

#pragma once

#include "engine/services/remote_config.h"

namespace Platform {

/// Remote configuration whose server is the optional file "remote_config.json" in the data folder: one JSON object, in
/// which a value that is not a text counts as its JSON. A fetch fails when the device is offline or the file is
/// malformed.
class LocalRemoteConfig final : public Engine::RemoteConfig {
public:
    static constexpr std::string_view kServerFile = "remote_config.json";

    /// How fetches end, for tests.
    enum class Script { Answer, Fail, Throttle, Cancel };

    Script script = Script::Answer;
    float delaySeconds = 0.1f;
    int fetchCount = 0;

    LocalRemoteConfig();

    void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
    void Fetch(std::function<void(Outcome)> done) override;
    void Activate() override;
    Engine::RemoteValue GetValue(std::string_view key) const override;
    FetchInfo Info() const override { return info_; }

private:
    Outcome Answer();
    Outcome Failure(FailureReason reason);

    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    FetchInfo info_;
};

}  // namespace Platform

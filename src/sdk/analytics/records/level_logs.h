#pragma once

#include "sdk/analytics/log_parameter_value_retriever.h"
#include "sdk/analytics/records/analytic_log.h"

namespace Vostrel {

class VostrelLogLevelStart : public EventLog<VostrelLogLevelStart, EventNameEnum::level_start>,
                             public Orvik::StoredLevelAndMode {
public:
    /// The first start of each of these levels also reports the player's lifetime values.
    static constexpr std::array LevelLog = {4, 6, 10, 15, 20, 30, 40, 50};

    LogText level;
    std::string mode = Orvik::kClassicMode;
    bool setUserProperty = true;

    LogParameters GetParameters() const override;
    void Post(bool logAf = false, int debugLog = 0) override;

    /// True once per install and level.
    static bool TryLogIaaIapAf(int levelLog);

protected:
    void OnSend(const LogParameters& sent) override;

private:
    std::optional<int> LifetimeValueLevel() const;
    void StoreUserProperties() const;

    ENGINE_RECORD(VostrelLogLevelStart, (level, mode, setUserProperty))
};

struct VostrelLogLevelEnd : EventLog<VostrelLogLevelEnd, EventNameEnum::level_end> {
    LogText level;
    std::string mode;
    int use_booster_count = 0;
    int play_time = 0;
    int move_count = 0;
    int score = kUnset;
    int highest_score = kUnset;
    bool success = false;
    bool is_first_play = false;
    /// Sent only without `success`.
    LogText lose_cause;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogLevelEnd, (level, mode, use_booster_count, play_time, move_count, score, highest_score,
                                       success, is_first_play, lose_cause))
};

struct VostrelLogLevelUp : EventLog<VostrelLogLevelUp, EventNameEnum::level_up> {
    LogText level;
    std::string character;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogLevelUp, (level, character))
};

struct VostrelLogUseBooster : EventLog<VostrelLogUseBooster, EventNameEnum::use_booster> {
    LogText name;
    LogText level;
    std::string mode;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogUseBooster, (name, level, mode))
};

struct VostrelLogPostScore : EventLog<VostrelLogPostScore, EventNameEnum::post_score> {
    int score = 0;
    LogText level;
    std::string mode;

    LogParameters GetParameters() const override;

    ENGINE_RECORD(VostrelLogPostScore, (score, level, mode))
};

template <EventNameEnum kEvent>
struct TutorialLog : EventLog<TutorialLog<kEvent>, kEvent> {
    LogText placement;
    int step = 0;

    TutorialLog() = default;
    TutorialLog(std::string placementValue, int stepValue) : placement(std::move(placementValue)), step(stepValue) {}

    LogParameters GetParameters() const override {
        return {{ParameterEnum::placement, placement}, {ParameterEnum::step, step}};
    }

    ENGINE_TEMPLATE_TYPE(TutorialLog, void, (placement, step))
};

using VostrelLogTutorialBegin = TutorialLog<EventNameEnum::tutorial_begin>;
using VostrelLogTutorialComplete = TutorialLog<EventNameEnum::tutorial_complete>;

}  // namespace Vostrel

#include "sdk/analytics/records/level_logs.h"

#include "core/preferences/player_prefs.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"
#include "sdk/analytics/lifetime_value.h"
#include "sdk/analytics/records/milestones.h"

namespace Vostrel {

ENGINE_REGISTER(VostrelLogLevelStart, VostrelLogLevelEnd, VostrelLogLevelUp, VostrelLogUseBooster, VostrelLogPostScore);

namespace {

Orvik::PlayerPrefInt LifetimeValuesLogged(int level) {
    return Orvik::PlayerPrefInt(fmt::format("log_iaa_iap_level_{}", level));
}

}  // namespace

LogParameters VostrelLogLevelStart::GetParameters() const {
    LogParameters list = {{ParameterEnum::level, level}};
    AddWhenSet(list, ParameterEnum::mode, mode);
    if (const auto due = LifetimeValueLevel(); due && !LifetimeValuesLogged(*due).BoolValue()) {
        for (const auto& sum : {Orvik::kLifetimeAdRevenue, Orvik::kLifetimePurchases})
            list.emplace_back(sum.name, sum.Get());
    }
    return list;
}

void VostrelLogLevelStart::Post(bool logAf, int debugLog) {
    BaseVostrelAnalyticLog::Post(logAf, debugLog);
    VostrelLogRecursive::Log(*this);
}

bool VostrelLogLevelStart::TryLogIaaIapAf(int levelLog) {
    Orvik::PlayerPrefInt logged = LifetimeValuesLogged(levelLog);
    if (logged.BoolValue()) return false;
    logged.SetBoolValue(true);
    return true;
}

void VostrelLogLevelStart::OnSend(const LogParameters& /*sent*/) {
    if (setUserProperty) StoreUserProperties();
    if (const auto due = LifetimeValueLevel()) TryLogIaaIapAf(*due);
}

std::optional<int> VostrelLogLevelStart::LifetimeValueLevel() const {
    if (mode != Orvik::kClassicMode) return std::nullopt;
    for (const int candidate : LevelLog) {
        if (level == std::to_string(candidate)) return candidate;
    }
    return std::nullopt;
}

void VostrelLogLevelStart::StoreUserProperties() const {
    Analytics& analytics = Services::Get<Analytics>();
    analytics.SetUserProperty(EnumName(Orvik::UserPropertyName::level), level);
    analytics.SetUserProperty(EnumName(Orvik::UserPropertyName::mode), mode);

    const std::optional<int> number = ParseInt(level.value_or(""));
    if (!number) return Log::Warning(fmt::format("The level \"{}\" is not a whole number", level.value_or("")));
    SetUserPropertyLevel(*number);
    SetUserPropertyMode(mode);
}

LogParameters VostrelLogLevelEnd::GetParameters() const {
    LogParameters list = {{ParameterEnum::level, level}};
    AddWhenSet(list, ParameterEnum::mode, mode);
    list.emplace_back(ParameterEnum::use_booster_count, use_booster_count);
    list.emplace_back(ParameterEnum::play_time, play_time);
    list.emplace_back(ParameterEnum::move_count, move_count);
    AddWhenSet(list, ParameterEnum::score, score);
    AddWhenSet(list, ParameterEnum::highest_score, highest_score);
    // In lower case, unlike a parameter that is a truth value.
    list.emplace_back(ParameterEnum::success, fmt::to_string(success));
    list.emplace_back(ParameterEnum::is_first_play, fmt::to_string(is_first_play));
    if (!success) list.emplace_back(ParameterEnum::lose_cause, lose_cause);
    return list;
}

LogParameters VostrelLogLevelUp::GetParameters() const {
    LogParameters list = {{ParameterEnum::level, level}};
    AddWhenSet(list, ParameterEnum::character, character);
    return list;
}

LogParameters VostrelLogUseBooster::GetParameters() const {
    LogParameters list = {{ParameterEnum::name, name}, {ParameterEnum::level, level}};
    AddWhenSet(list, ParameterEnum::mode, mode);
    return list;
}

LogParameters VostrelLogPostScore::GetParameters() const {
    LogParameters list = {{ParameterEnum::score, score}, {ParameterEnum::level, level}};
    AddWhenSet(list, ParameterEnum::mode, mode);
    return list;
}

}  // namespace Vostrel

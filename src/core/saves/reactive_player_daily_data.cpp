/*
 * Loads, saves and resets the record of the current day, and finds a new day by comparing the
 * stored epoch date with the present one. A new day starts either in `GetData`, which then returns
 * a fresh record, or in `CheckNewDay`, which clears the live one in place. Both go through
 * `BeginNewDay`, so loading this record can also change and save the player's.
 */
#include "core/saves/reactive_player_daily_data.h"

#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/settings/game_setting.h"
#include "core/utilities/sdk_extensions.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(ReactivePlayerDailyData);

namespace {

constexpr std::string_view kLastEpochDateKey = "LastEpochDate";
constexpr std::string_view kForceNewDayKey = "ForeNewDay";

/// The player's record is saved with the date, or a kill would lose the day that it has just counted.
void BeginNewDay() {
    ReactivePlayerData& player = BaseFrameworkView::PlayerData();
    player.OnNewDay();
    player.Save();
    // Once this is stored, `IsNewDay` stops answering true for the same date.
    ReactivePlayerDailyData::SetLastEpochDate(SdkExtenstions::GetEpochDate());
}

}  // namespace

ReactivePlayerDailyData ReactivePlayerDailyData::Load() {
    ReactivePlayerDailyData data = GetData();
    data.Validate();
    // Saved at once because `IsNewDay` takes a missing file for a new day.
    data.Save();
    return data;
}

ReactivePlayerDailyData ReactivePlayerDailyData::GetData() {
    // The date is checked first, so an outdated file is not read. A file that cannot be loaded
    // also leads to `NewData`, and so counts as a new day for the player.
    if (ReactivePlayerDailyData data; !IsNewDay() && SaveFiles::LoadInto(FilePath(), data)) return data;
    return NewData();
}

ReactivePlayerDailyData ReactivePlayerDailyData::NewData() {
    BeginNewDay();
    return {};
}

bool ReactivePlayerDailyData::IsNewDay() {
    if (ForceNewDay()) {
        // The answer uses up the flag, so ask once per decision and act on the result.
        SetForceNewDay(false);
        return true;
    }
    // Any difference counts, even a clock set back: a stored 20000 against 19999 today is a new
    // day.
    return !SaveFiles::Exists(FilePath()) || SdkExtenstions::GetEpochDate() != LastEpochDate();
}

void ReactivePlayerDailyData::DeleteFile() { SaveFiles::Delete(FilePath()); }

int ReactivePlayerDailyData::LastEpochDate() { return Preferences::GetInt(kLastEpochDateKey); }

void ReactivePlayerDailyData::SetLastEpochDate(int epochDate) { Preferences::SetInt(kLastEpochDateKey, epochDate); }

bool ReactivePlayerDailyData::ForceNewDay() { return Preferences::GetInt(kForceNewDayKey) == 1; }

void ReactivePlayerDailyData::SetForceNewDay(bool force) { Preferences::SetInt(kForceNewDayKey, force); }

void ReactivePlayerDailyData::Save() const {
    if (IgnoreSave()) return;
    SaveFiles::Save(FilePath(), *this);
    BaseFrameworkView::WeeklyData().Save();
}

void ReactivePlayerDailyData::CheckNewDay() {
    // Makes the file exist before `IsNewDay` looks for it, so that normally only the date or a
    // forced day decides.
    Save();
    if (!IsNewDay()) return;
    // Comes before `Clear`, whose events then find the player's record and the stored date already
    // moved on.
    BeginNewDay();
    Clear();
    Save();
}

void ReactivePlayerDailyData::Clear() {
    BaseLoadReactiveData::Clear();
    gameControllerChecked = false;
    dailyGiftChecked = false;
    onlineGiftStep = 0;
    // A new dictionary has to be added here to start empty each day.
    for (BaseSerializableDictionary* map : std::initializer_list<BaseSerializableDictionary*>{
             &subscriptionTake, &dailyQuestData, &offerChecker, &offerBought, &dailyQuestChecker,
             &dailyQuestNewlyFinished, &adsRewardCounter, &adsRewardTaken, &adsTimeTick, &shopPriceStock,
             &offerPopupShowed}) {
        map->ClearDict();
    }

    // Published after all the resets, so that subscribers read the new day's values.
    SubjectController::FireEventToUpdateAdsAndQuest();
    SubjectController::OnDailyDataReset().Publish(true);
    UIDebugLog::Log(fmt::format("Clear {}", GetType().Name()), LogType::Service);
}

void ReactivePlayerDailyData::NewCustomPropertyList() {
    BaseLoadReactiveData::NewCustomPropertyList();
    const Ref<RootView> root = RootView::rootView();
    // The record may be made before there is a root view or a game controller; the slots then stay
    // at 0.
    if (root && root->gameController) root->gameController->OnDailyDataCustomPropertyCreated(customPropertyList);
}

bool ReactivePlayerDailyData::FinishOnlineGift() const {
    // With three rewards, step 2 is still open and step 3 is finished.
    return onlineGiftStep >= Count(BaseFrameworkView::GameSetting().onlineRewards);
}

void ReactivePlayerDailyData::CheckQuestFinish(int key) {
    if (std::ranges::count(checks, key) > 0 || !BaseFrameworkView::GameSetting().IsQuestFinish(key)) return;
    // Recorded before `FillQuest`, so that a nested call for the same key would stop at the test
    // above.
    checks.push_back(key);
    BaseFrameworkView::FillQuest(static_cast<int>(BaseQuestEnum::CompleteQuest), 1);
}

}  // namespace Orvik

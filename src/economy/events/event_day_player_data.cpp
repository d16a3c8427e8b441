/*
 * Keeps the progress of one event as a JSON save. A record is read by file name, completed from
 * the game settings if its rewards are missing, and refused once its days are over. `claimed` runs
 * parallel to `rewards`, and a reward's `parameter` is the number of points it needs. `Save` needs
 * `filePath`, which `Load` sets.
 */
#include "economy/events/event_day_player_data.h"

#include "core/settings/game_setting.h"
#include "core/views/base_framework_view.h"
#include "engine/storage/save_files.h"
#include "foundation/timing/calendar.h"

namespace Orvik {
namespace {

std::string WithExtension(std::string_view fileName) { return fmt::format("{}.json", fileName); }

std::string LastPartOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

ENGINE_REGISTER(EventDayPlayerData);
ENGINE_REGISTER_ENUMS(EventDayType);

std::string EventDayPlayerData::PathOf(std::string_view fileName) {
    return (SaveFiles::Folder() / WithExtension(fileName)).string();
}

std::shared_ptr<EventDayPlayerData> EventDayPlayerData::Load(std::string_view fileName) {
    auto record = std::make_shared<EventDayPlayerData>();
    // An expired record gives null as well, but its file stays on disk.
    if (!SaveFiles::LoadInto(WithExtension(fileName), *record) || !record->Validate()) return nullptr;
    // Replaces the path stored in the file itself, so later saves go back to the name that was
    // read.
    record->filePath = PathOf(fileName);
    return record;
}

void EventDayPlayerData::DeleteAllFile() {
    for (const std::string_view prefix : kFilePrefixes) SaveFiles::Delete(WithExtension(FileNameOf(prefix)));
}

void EventDayPlayerData::Save() const { SaveFiles::Save(LastPartOf(filePath), *this); }

void EventDayPlayerData::DeleteFile() const {
    if (!filePath.empty()) SaveFiles::Delete(LastPartOf(filePath));
}

bool EventDayPlayerData::Validate() {
    // The rewards come first because `claimed` is sized by them. A different size resets the
    // marks: with five rewards and three marks, all five become unclaimed.
    if (rewards.empty() && !CheckUpdateVersion()) return false;
    if (claimed.size() != rewards.size()) claimed.assign(rewards.size(), false);
    return !IsExpired();
}

bool EventDayPlayerData::CheckUpdateVersion() {
    if (!rewards.empty()) return false;
    // The default slot's list, also for a record of the special one.
    const std::vector<EventDescriptor>& events = BaseFrameworkView::GameSetting().events;
    // An event whose key is no longer in the settings cannot be repaired.
    const auto descriptor = std::ranges::find(events, eventKey, &EventDescriptor::eventKey);
    if (descriptor == events.end()) return false;

    activeDays = descriptor->activeDays;
    rewards = descriptor->rewards;
    eventName = descriptor->eventName;
    return true;
}

bool EventDayPlayerData::IsExpired() const {
    return !OrvikExtensions::IsInDate(OrvikExtensions::GetEpochDayOfYear(), startEpochDate, activeDays);
}

DateTime EventDayPlayerData::EndTime() const {
    // With start day 100, 7 active days and today 103, this is 4 days after today's midnight, the
    // start of day 107.
    return DateTime::Today().AddDays(activeDays + startEpochDate - OrvikExtensions::GetEpochDayOfYear());
}

// The search stops at the first milestone not reached or not taken, so the needed points must rise
// along the list. With 10, 20 and 30 needed and 25 collected, the second is `Ready` if only the
// first was taken; once both are, the third is `InProgress`.
EventMilestone EventDayPlayerData::GetCurrentTargetIndex() const {
    for (int i = 0; i < Count(rewards); ++i) {
        if (progress < rewards[i].parameter) return {i, ProgressState::InProgress};
        if (!claimed.at(i)) return {i, ProgressState::Ready};
    }
    return {Count(rewards) - 1, ProgressState::CompleteAll};
}

std::vector<int> EventDayPlayerData::Targets() const {
    std::vector<int> targets;
    targets.reserve(rewards.size());
    for (const Product& reward : rewards) targets.push_back(reward.parameter);
    return targets;
}

}  // namespace Orvik

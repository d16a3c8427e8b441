/*
 * Answers lookups in the settings' lists: rows by key, and daily quests by their state. The lists
 * are searched from the front at each call, so changed settings count at once.
 */
#include "core/settings/game_setting.h"

#include "core/settings/game_setting_remote_database.h"
#include "economy/quests/quest_items.h"
#include "engine/render/drawable.h"

namespace Orvik {

ENGINE_REGISTER(GameSetting, GameSettingRemoteDatabase);

namespace {

// The first row wins when keys repeat. The pointer leads into the list itself and is good only
// until that list changes.
template <class Row>
const Row* RowWithKey(const std::vector<Row>& rows, int key) {
    const auto found = std::ranges::find(rows, key, &Row::key);
    return found == rows.end() ? nullptr : &*found;
}

/// A remote text may put null in the list.
bool IsComplete(const std::shared_ptr<DailyQuestItem>& quest) {
    return quest && quest->GetCurrentState() == QuestState::Complete;
}

}  // namespace

const SortingOrderItem* GameSetting::GetSortingOrder(int key) const { return RowWithKey(sortingOrders, key); }
const CustomDailyGift* GameSetting::GetCustomDailyGift(int key) const { return RowWithKey(customDailyGifts, key); }

Vec2Int GameSetting::GetSortingOrderData(int key) const {
    const SortingOrderItem* row = GetSortingOrder(key);
    // A row whose order and layer are both 0 reads the same as a missing one; `GetSortingOrder`
    // tells them apart.
    return row ? Vec2Int(row->order, static_cast<int>(SortingLayerNamed(row->layer))) : Vec2Int(0);
}

bool GameSetting::IsQuestFinish(int key) const {
    return std::ranges::any_of(dailyQuestItems,
                               [key](const auto& quest) { return quest && quest->key == key && IsComplete(quest); });
}

bool GameSetting::AnyDailyQuestFinish() const { return std::ranges::any_of(dailyQuestItems, IsComplete); }

void GameSetting::PrintJson() const { Log::Info(ToJson(*this)); }

void GameSetting::test() {
    // Each run divides again: 5'000'000 becomes 5, and a second run would divide that 5.
    for (EventDescriptor& event : events) event.startEpochDate /= 1'000'000;
}

}  // namespace Orvik

// Names for keys, products and quests, and the analytics that use them.

#include <ranges>

#include "core/saves/reactive_player_data.h"
#include "core/saves/trade.h"
#include "core/settings/game_setting.h"
#include "economy/quests/quest_items.h"
#include "game/flow/base_game_controller.h"
#include "sdk/analytics/records/level_logs.h"
#include "sdk/analytics/records/shop_logs.h"

namespace Orvik {
namespace {

// Fills and posts either currency record, as the earn and spend types share these field names. A
// missing or inactive log posts nothing; a missing product still posts, with a value of 0.
template <class Record>
void PostCurrency(const std::optional<TradeLog>& log, const std::optional<Product>& product) {
    if (!log || !log->active) return;

    Record record;
    record.virtual_currency_name = log->virtualCurrencyName;
    record.value = product ? product->amount : 0;
    // Placement and item type are stored as numbers and are turned into lower-case names for the
    // analytics.
    record.placement = ToLower(BaseGameControllerExtension::GetName(BuiltInEnumType::LogPlacement, log->placement));
    record.item_type = ToLower(BaseGameControllerExtension::GetName(BuiltInEnumType::LogItemType, log->itemType));
    record.item_id = log->itemId;
    record.Post();
}

}  // namespace

// Decides which kinds GetEnumValueLists builds, and in which order the lists come out. A kind left
// out here gets no list there.
std::vector<BuiltInEnumType> BaseGameController::initLogTypes() const {
    using enum BuiltInEnumType;
    return {LogPlacement,
            LogItemType,
            QuestEnum,
            ShopItemKey,
            AdsItemKey,
            ProductGameAction,
            ProductSystemAction,
            SoundEnum,
            MusicEnum,
            AchievementEnum,
            CustomGameCondition,
            CustomDailyDataProperty,
            CustomSessionDataProperty,
            CustomWaveDataProperty,
            TutorialButtonEnum,
            EventEnum};
}

std::vector<BuiltInEnumTypeValueList> BaseGameController::GetEnumValueLists() const {
    std::vector<BuiltInEnumTypeValueList> lists;
    // The namespace of the controller goes into each list, so the same kind can have different
    // values in another game.
    for (const BuiltInEnumType kind : initLogTypes())
        lists.push_back(BuiltInEnumTypeValueList::Create(kind, NameSpace()));
    return lists;
}

// Joins kind, index and amount: 100 Gold with index 0 becomes gold_0_100.
std::string BaseGameController::GetLogName(const Product& product) const {
    return fmt::format("{}_{}_{}", ToLower(EnumName(product.quantity)), product.index, product.amount);
}

// Leaves the amount out, so 100 and 500 Gold with index 0 share the name gold_0.
std::string BaseGameController::GetQuantityName(const Product& product) const {
    return fmt::format("{}_{}", ToLower(EnumName(product.quantity)), product.index);
}

// A name from the settings wins over the built-in one: an entry that calls Gold "coins" is used
// instead of "gold". A currency known to neither gets its enum name, so there is always some text
// to show.
std::string BaseGameController::GetQuantityName(Quantity currency) {
    const std::vector<IntString>& names = gameSetting().metaDataSetting.quantityNames;
    const auto named = std::ranges::find(names, static_cast<int>(currency), &IntString::value);
    if (named != names.end()) return named->value2;

    switch (currency) {
        case Quantity::Gold: return "gold";
        case Quantity::Diamond: return "diamond";
        case Quantity::Energy: return "energy";
        case Quantity::Spin: return "spine";
        default: return EnumName(currency);
    }
}

std::optional<InGameNotification> BaseGameController::GetQuestNotification(int key) {
    // Walks from the back, so if two quests share a key the later one in the settings is used.
    // Empty entries are skipped, and an unknown key gives no notification.
    for (const std::shared_ptr<DailyQuestItem>& quest : gameSetting().dailyQuestItems | std::views::reverse) {
        if (!quest || quest->key != key) continue;
        // The condition of the quest is put into its description, so the text shows the number
        // that was reached.
        return InGameNotification{
            BaseGameControllerExtension::GetName(BuiltInEnumType::QuestEnum, key),
            "<color=green>Complete:</color> " + Substitute(quest->description, quest->Condition())};
    }
    return std::nullopt;
}

// The three records are independent, and one trade can post them all. If 50 gold buys one item and
// both logs are active, the earn record has the value 1 and the spend record 50.
void BaseGameController::CheckLogVirtualCurrency(const Trade& trade) {
    if (!trade.BoosterName().empty()) LogUseBooster(trade.BoosterName());
    PostCurrency<Vostrel::VostrelLogEarnVirtualCurrency>(trade.EarnLog(), trade.Product());
    PostCurrency<Vostrel::VostrelLogSpendVirtualCurrency>(trade.SpendLog(), trade.Price());
}

void BaseGameController::LogUseBooster(const std::string& name) {
    // Counts the boosters of the current game: InitGame sets it to 0, and the record for the end
    // of a level reports it.
    ++BoosterCount;
    Vostrel::VostrelLogUseBooster record;
    record.name = name;
    record.level = PlayerData().DisplayCurrentLevel();
    record.mode = PlayModeName();
    record.Post();
}

}  // namespace Orvik

/*
 * Loads, completes and saves the player's record. `Load` and `NewData` both end in `Validate`,
 * which pads the lists and rebuilds what the file does not hold. `Save` writes the text from
 * `JsonWithPendingTrades`, so the file can be ahead of the live record. Saves are dropped during a
 * hold, and `CheckAndTurnOnSave` makes up for them with a single one.
 */
#include "core/saves/reactive_player_data.h"

#include "core/events/subject_controller.h"
#include "core/saves/pre_save.h"
#include "core/views/base_framework_view.h"
#include "economy/products/shop_price.h"
#include "engine/storage/save_files.h"

namespace Orvik {

ENGINE_REGISTER(ReactivePlayerData);
ENGINE_REGISTER_ENUMS(BaseCustomTimeTick);

namespace {

struct SaveHold {
    bool held = false;
};

template <class T>
void PadTo(std::vector<T>& list, int length) {
    if (Count(list) < length) list.resize(length);
}

}  // namespace

ReactivePlayerData ReactivePlayerData::Load() {
    ReactivePlayerData data;
    // The result is not needed: a record without a file goes on to `Validate` with its initial
    // values.
    SaveFiles::LoadInto(FilePath(), data);
    data.Validate();
    return data;
}

ReactivePlayerData ReactivePlayerData::NewData() {
    ReactivePlayerData data;
    data.Validate();
    return data;
}

void ReactivePlayerData::DeleteFile() { SaveFiles::Delete(FilePath()); }

void ReactivePlayerData::Save() const {
    if (PerRun<SaveHold>().held || IgnoreSave()) return;
    Log::Info("SaveReactivePlayerData");
    SaveFiles::Write(FilePath(), OrvikDataHelper::JsonWithPendingTrades(*this));
}

void ReactivePlayerData::IgnoreSaveUntilTurnOn() { PerRun<SaveHold>().held = true; }

void ReactivePlayerData::CheckAndTurnOnSave() {
    // The hold is cleared before `Save`, which would otherwise return at once. Holds are not
    // counted, so one call ends them all.
    if (std::exchange(PerRun<SaveHold>().held, false)) Save();
}

void ReactivePlayerData::Validate() {
    BaseLoadReactiveData::Validate();

    PadTo(equipData, kEquipKinds);
    // `EnumKey` is not saved with the equipment, so it is set from the position each time.
    for (int kind = 0; kind < Count(equipData); ++kind) equipData[kind].EnumKey = kind;

    PadTo(customTimeTick, kTimeWindows);
    // Emptied first, so that validating twice does not double the list.
    CustomDateTime.clear();
    for (const std::int64_t ticks : customTimeTick) CustomDateTime.emplace_back(ticks);

    // An unfinished tutorial starts again.
    tutorialStep = std::min(tutorialStep, 0);
    if (currentLevel.Value() < 0) {
        Log::Warning(fmt::format("the stored level {} is no level, so the first one comes", currentLevel.Value()));
        currentLevel.Set(0);
    }
}

void ReactivePlayerData::OnNewDay() {
    ++days;
    // The progress moves only if the gift was taken: 3 becomes 4, and stays 4 after a day without
    // taking it.
    if (std::exchange(dailyGiftChecked, false)) ++dailyGiftProgress;
    for (int& daysLeft : subscription.items) --daysLeft;
}

void ReactivePlayerData::AddCustomTimeTickFromNow(int key, int seconds, bool save) {
    // Counts from now and replaces the old end: 60 seconds set at 12:00:00 and again at 12:00:30
    // end at 12:01:30.
    SetWindowEnd(key, DateTime::Now().AddSeconds(seconds));
    if (save) Save();
}

void ReactivePlayerData::SetWindowEnd(int key, DateTime end) {
    // The ticks go to the file and the `DateTime` serves the running game, so both must change
    // together. A key outside the list raises `std::out_of_range`.
    customTimeTick.at(key) = end.Ticks();
    CustomDateTime.at(key) = end;
}

void ReactivePlayerData::FillShopPriceStock(const ShopPrice& shopItem, int amount) {
    if (shopItem.priceKey.stockType == StockType::Custom || !IsEnumMember(shopItem.priceKey.stockType)) return;
    IntegerSerializableDictionary* bought = shopItem.BoughtCounts();
    if (!bought) return;
    bought->Add(shopItem.priceKey.key, amount);
    SubjectController::ShopPriceStockChangedEvent().Publish(true);
}

ScreenRoot& ReactivePlayerData::ScreenRoot() { return BaseFrameworkView::ScreenRoot(); }

}  // namespace Orvik

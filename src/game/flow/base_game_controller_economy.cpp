// What the controller does for energy, combos, ads, the shop and events.

#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "core/settings/game_setting.h"
#include "core/settings/sound_settings.h"
#include "economy/builder/builder_root.h"
#include "economy/events/static_data_controller.h"
#include "economy/offers/popup_pack.h"
#include "economy/products/product_system_action.h"
#include "economy/shop/shop_item.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/base_game_ui.h"
#include "game/flow/cooldown_progress_script.h"
#include "sdk/ads/ads_manager.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr int kEnergyWindow = ReactivePlayerData::kEnergyWindow;
constexpr int kSecondsPerDay = 86400;
constexpr int kNoAdsPack = 0;

DialogController& Dialogs() { return *BaseFrameworkView::ScreenRoot().dialogController; }

void OpenShop() {
    Dialogs().CloseAll();
    BaseFrameworkView::ScreenRoot().popupManager->ShowPopup("PopupShop");
}

/// For a key from scene data.
void SetCustomProperty(BaseReactiveData& record, int key, int value) {
    // Valid keys run from 0 to one less than the count. With four properties, key 4 is logged and
    // nothing is written.
    if (key < 0 || key >= Count(record.customPropertyList))
        return Log::Error(fmt::format("there is no custom property {}", key));
    record.GetCustomProperty(key).Set(value);
}

}  // namespace

// An exact match: energy above the maximum does not count as full here, and RefillEnergy deals
// with that case separately.
bool BaseGameController::IsEnergyMax() const { return PlayerData().energy.Value() == setting.maxEnergy; }

// Starts the waiting time for one point anew from this moment. The flag decides whether the change
// is saved, which lets the tick of every second pass false.
void BaseGameController::ResetEnergyCountDown(bool save) {
    PlayerData().AddCustomTimeTickFromNow(kEnergyWindow, setting.countDownEnergy.value, save);
}

void BaseGameController::RegisterBoard() {
    if (setting.countDownEnergy.value2) Every(1, [this] { RefillEnergy(); });
}

// Runs once a second and gives at most one point for each finished window. With a maximum of 5 and
// energy at 3, the end of a window brings 4 and opens a new window; the next end brings 5.
void BaseGameController::RefillEnergy() {
    ReactivePlayerData& player = PlayerData();
    // The countdown begins only when the first point is spent.
    if (IsEnergyMax()) return ResetEnergyCountDown(false);
    // Nothing is due while the window is still running. Energy above the maximum is left alone,
    // neither refilled nor cut back.
    if (player.IsInRange(kEnergyWindow) || player.energy.Value() > setting.maxEnergy) return;

    player.energy.Set(player.energy.Value() + 1);
    if (IsEnergyMax()) {
        // Full energy needs no next point, so the window saved here lasts a day. While energy
        // stays full, later ticks set the normal length again without asking for a save.
        player.AddCustomTimeTickFromNow(kEnergyWindow, kSecondsPerDay, true);
    } else {
        ResetEnergyCountDown(true);
    }
}

void BaseGameController::OnNewDailyData() {
    // The daily gift only lifts energy and never lowers it. With a start value of 5, a player at 3
    // gets 5, while a player at 8 keeps 8 and the running countdown.
    if (PlayerData().energy.Value() < setting.startEnergyNewDay) {
        PlayerData().energy.Set(setting.startEnergyNewDay);
        ResetEnergyCountDown(true);
    }
    ReactivePlayerDailyData& day = DailyData();
    day.gameControllerChecked = true;
    // Each preset pairs a property key with its value. The record is saved once, after the loop,
    // so the save holds the flag and the presets together.
    for (const IntInt& preset : customDailyDataSetting) SetCustomProperty(day, preset.value, preset.value2);
    day.Save();
}

void BaseGameController::Combo() {
    Reactive<int>& combo = SessionData().combo;
    // Raised before the sound is chosen, so the first combo after a reset asks for the sound of 1,
    // not 0.
    combo.Set(combo.Value() + 1);
    PlayComboSound(combo.Value());
    // Each combo starts the cooldown again, and the counter falls to 0 when it runs out. Without
    // the progress display no cooldown is started here, and the counter lasts until InitGame
    // clears it.
    if (gameUi && gameUi->comboProgress)
        gameUi->comboProgress->StartCooldown(Tuning().cooldownCombo, [] { SessionData().combo.Set(0); });
}

void BaseGameController::PlayComboSound(int combo) {
    if (const Orvik::InGameSetting* sounds = InGameSetting()) ShortHand::PlaySound(sounds->GetSound(combo));
}

// The first entry whose value equals the sound decides the vibration, which is in value2. A sound
// without an entry plays with no vibration.
void BaseGameController::OnPlaySound(int sound) {
    const std::vector<IntInt>& vibrations = gameSetting().soundVibrates;
    const auto vibration = std::ranges::find(vibrations, sound, &IntInt::value);
    if (vibration != vibrations.end()) OrvikVibration::Vibration(vibration->value2);
}

bool BaseGameController::IsValidToShowAds() {
    const ShowBannerCondition& condition = gameSetting().showBannerCondition;
    // In manual mode the answer is read from the flag that CheckShowBannerAds then writes back, so
    // a choice made elsewhere stays as it was.
    if (condition.IsManual()) return !AdsManager::NotShowBanner();
    return condition.Valid(PlayerData().tutorialStep, PlayerData().CurrentLevel());
}

void BaseGameController::CheckShowBannerAds() {
    // Set even when no service is found below, so the decision is already stored by the time one
    // exists.
    AdsManager::SetNotShowBanner(!IsValidToShowAds());
    // The root asks before the second start phase has found the service.
    if (const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>()) ads->CheckShowBanner();
}

void BaseGameController::HandlerRestoreNoAds(bool noAds) {
    // The product action is published only for a purchase that is not yet in force. A purchase
    // already in force gets a message, as does a player with nothing bought.
    if (noAds && !AdsManager::NoAds()) {
        SubjectController::ProductSystemActionEvent().Publish({.index = static_cast<int>(ProductSystemAction::NoAds)});
    } else {
        Dialogs().ShowMessage(noAds ? "Nothing to restore" : "You haven't purchased anything, Nothing to restore");
    }
}

void BaseGameController::ClearUseShopItem(bool success) {
    // This copy keeps the item alive while it is being spent, even if the field is cleared or
    // replaced meanwhile.
    const std::shared_ptr<Orvik::ShopItem> item = shopItem_;
    if (success && item) {
        // Must come before Spend, so that saving is already held back when the item is used up.
        // InitGame calls the counterpart that turns it on again.
        if (item->ignoreSave) PlayerData().IgnoreSaveUntilTurnOn();
        item->Spend();
    }
    shopItem_.reset();
}

// A pack is offered only while its count for this session is 0. The pack that removes ads also
// needs ads to be still on.
bool BaseGameController::IsShopItemValidToShow(int key) const {
    return SessionData().packShowed[key] <= 0 && (key != kNoAdsPack || !AdsManager::NoAds());
}

// Schedules at most one pack: the first in list order that passes both tests. The screen is
// checked when the delay ends, not now, and if something is open by then the offer lapses without
// trying the next pack.
void BaseGameController::CheckShowPackAfterInitGame(int levelInt) {
    for (const PackShowSetting& pack : gameSetting().packShowAfterInitGame) {
        if (!IsShopItemValidToShow(pack.key) || !pack.levelConditionCheck.CheckCondition(levelInt)) continue;
        After(pack.delayCheck, [this, key = pack.key] {
            if (!ScreenRoot().AnyPopupOrDialogShow()) ShowPack(key);
        });
        return;
    }
}

void BaseGameController::ShowPack(int key) {
    const Ref<PopupPack> popup = ScreenRoot().popupManager->Resolve<PopupPack>();
    if (IsPresent(popup, "there is no PopupPack")) popup->ShowPack(key);
}

std::string BaseGameController::NotEnoughMessage(Quantity currency) {
    return Substitute(gameSetting().metaDataSetting.notEnoughMessageFormat, GetQuantityName(currency));
}

/// Only what the shop sells is worth a dialog. True when a toast has been shown instead.
bool BaseGameController::BroadcastNotEnough(Quantity currency) {
    if (currency == Quantity::Gold || currency == Quantity::Diamond || currency == Quantity::Energy) return false;
    SubjectController::MessageBroadcastingEvent().Publish(
        {0, Substitute(gameSetting().metaDataSetting.notEnoughMessageFormat2, GetQuantityName(currency))});
    return true;
}

void BaseGameController::HandlerShowNotEnough(Quantity currency, Action action) {
    if (BroadcastNotEnough(currency)) return;
    // Reached only for gold, diamond and energy. A caller without an action of its own gets the
    // shop as the answer to the dialog.
    Dialogs().ShowMessage(NotEnoughMessage(currency), action ? std::move(action) : OpenShop, Action());
}

void BaseGameController::HandlerShowNotEnoughMessageOnly(Quantity currency) {
    if (!BroadcastNotEnough(currency)) Dialogs().ShowMessage(NotEnoughMessage(currency));
}

void BaseGameController::ClaimEventItem(int eventType, int eventKey, int intAmount) {
    StaticDataController::LoadEventPlayerData(eventType, Level(), [&](int) { OnLoadedEventDay(eventType, eventKey); });
    if (eventKey != 0 && eventKey != 1) throw std::out_of_range("eventKey");

    // Without a record for this event type, nothing is claimed and nothing is saved.
    if (const StaticDataController::EventRecord record = StaticDataController::EventIn(eventType)) {
        record->Claim(eventKey, intAmount);
        record->Save();
    }
}

// The event type is an index into the session keys, and one outside the list is ignored. In a
// slot, value2 switches the copy on and value names the session property: with slot 3 and true,
// event key 1 sets property 3 to 1.
void BaseGameController::OnLoadedEventDay(int eventType, int eventKey) {
    if (eventType < 0 || eventType >= Count(eventBinding.eventDaySessionKey)) return;
    const IntBool slot = eventBinding.eventDaySessionKey.at(eventType);
    if (slot.value2) SetCustomProperty(SessionData(), slot.value, eventKey);
}

void BaseGameController::AddStock(int i, int value) {
    if (IsPresent(builderRoot, "not found builder root")) builderRoot->AddStock(i, value);
}

void BaseGameController::HandlerBuiltInAction(int key) {
    switch (static_cast<BaseBuiltInAction>(key)) {
        // A known key with nothing to do here; without this case it would end in the exception
        // below.
        case BaseBuiltInAction::StartGame: return;
        case BaseBuiltInAction::FocusUnfinishedBuilder:
            if (builderRoot) builderRoot->FocusUnfinishedStage();
            return;
    }
    throw std::out_of_range("key");
}

}  // namespace Orvik

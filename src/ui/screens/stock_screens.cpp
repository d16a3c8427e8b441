/*
 * Gives the stock screens their behaviour. The home screen walks its configured order until one
 * step claims the turn; subscription and offer steps claim it at once but act later, after
 * checking that no popup or dialog is open. A level screen feeds the coin, gem and score tween
 * commands to its counters and sets its ready and playing toggles for a new game. A play screen
 * can also ask for the game to be prepared when it is shown.
 */
#include "ui/screens/stock_screens.h"

#include "animation/counters/tween_display_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/events/subject_controller.h"
#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_data.h"
#include "economy/offers/popup_offer.h"
#include "economy/shop/shop_database.h"
#include "economy/shop/widgets/subscription_toggle.h"
#include "foundation/timing/deferred_calls.h"
#include "game/flow/game_events.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(HomeScreen, LevelScreen, PlayScreen, ShopScreen, LevelSelectScreen);

namespace {

bool IsNothingOpen() {
    const ScreenRoot& host = BaseFrameworkView::ScreenRoot();
    return !host.popupManager->AnyPopupShow() && !host.dialogController->AnyDialogShow();
}

// The wait is handed to both the screen-change and the game disposables, so whichever is cleared
// first ends it.
Subscription UntilGameStarts(const Subscription& wait) {
    return SubjectController::AddToGameDisposable(SubjectController::AddToScreenChangeDisposable(wait));
}

}  // namespace

bool HomeScreen::GetSomeThingShow() {
    if (CheckPreShowPopup()) return true;
    for (const ShowOrder step : showOrders) {
        // A value outside this range ends the walk instead of being skipped, so the entries after
        // it are not tried and the base class decides. The test relies on the order of the enum's
        // values.
        if (step < ShowOrder::CustomScript || step > ShowOrder::BaseNavi) break;
        if (TakeHomeStep(step)) return true;
    }
    return BaseScreen::GetSomeThingShow();
}

bool HomeScreen::TakeHomeStep(ShowOrder step) {
    switch (step) {
        case ShowOrder::CustomScript: return CheckCustomScripts();
        case ShowOrder::Subscription: return CheckSubscription();
        case ShowOrder::Offer: return CheckOffer();
        case ShowOrder::Base: return BaseScreen::GetSomeThingShow();
        case ShowOrder::Navigation: return CheckGuide() || CheckNavigationDialog();
        case ShowOrder::Popup: return CheckPopups();
        case ShowOrder::BaseNavi: return CheckShowQuest();
        default: return false;
    }
}

bool HomeScreen::CheckSubscription() {
    if (subscriptions.empty() || !IsSubscriptionReadyTake(subscriptions.front())) return false;
    // The turn is claimed before it is known whether the reward will be taken. Hence the key is
    // copied, and the item and the open popups are looked up only after the delay.
    After(delayTime, [this, key = subscriptions.front()] {
        const std::shared_ptr<SubscriptionItem> item = ShopDatabase::Current().GetSubscription(key);
        if (item && item->autoTakeReward && IsNothingOpen()) TakeReward(key);
    });
    return true;
}

void HomeScreen::TakeReward(int key) { TakeAndShowSubscriptionReward(key, rewardTypeFlag); }

bool HomeScreen::CheckOffer() {
    // A CurrentLevel of 4 counts as level 5: a remote value of 5 lets the offer through, and 6
    // holds it back.
    const int levelNumber = PlayerData().CurrentLevel() + 1;
    if (levelNumber < RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_offer)) return false;
    const std::shared_ptr<Offer> offer = ShopDatabase::Current().GetAnOfferReadyToShowWhenHomeScreen();
    if (!offer || !offer->RandomShowRate()) return false;

    // A frame later, so that the end of the game that led here does not call it off.
    const auto startTimer = [this, offer] {
        // The screen may have been hidden during the frame in between.
        if (!GetNode().ActiveSelf()) return;
        UntilGameStarts(After(offer->delayToShow, [this, offer] { ProposeWhenClear(offer); }));
    };
    OrvikExtensions::ExecuteInNextFrame(startTimer).AddTo(*this);
    return true;
}

void HomeScreen::ProposeWhenClear(const std::shared_ptr<Offer>& offer) {
    constexpr float kPollSeconds = 0.5f;
    if (IsNothingOpen()) return ActiveAndShow(*offer);
    // Ends an earlier poll, so that at most one offer is waiting to be shown.
    showDisposable_.Dispose();
    showDisposable_ = UntilGameStarts(Every(kPollSeconds, [this, offer] {
        if (IsNothingOpen()) ActiveAndShow(*offer);
    }));
}

void HomeScreen::ActiveAndShow(const Offer& offer) {
    // Ends the poll that may have led here; otherwise it would propose the offer again half a
    // second later.
    showDisposable_.Dispose();
    offer.ActiveOffer();
    ScreenRoot().popupManager->Resolve<PopupOffer>()->CheckShow(offer.key);
}

void LevelScreen::Register() {
    BaseScreen::Register();
    const auto feed = [](const Ref<TweenDisplayScript>& counter, const Subject<TweenCommand>& commands) {
        if (!counter) return;
        // Tied to the counter and not to the screen, so no command reaches a counter that is gone.
        commands.Subscribe([counter](TweenCommand command) { counter->Handler(command); }).AddTo(*counter);
    };
    feed(tweenCoin, CoinTween());
    feed(tweenGem, GemTween());
    feed(tweenScore, ScoreTween());
}

void LevelScreen::SetupStartLevel(int currentLevelValue) {
    Show(true);
    OrvikExtensions::OnChanged(startGameLevelBindings, currentLevelValue);
    if (onReady) onReady->OnChanged(true);
    if (onPlaying) onPlaying->OnChanged(false);
}

void PlayScreen::OnShowHandler() {
    // The base handler runs first, so the screen's own show work is done before listeners are told
    // to prepare the game.
    LevelScreen::OnShowHandler();
    if (prepareGameOnShow) SubjectController::GameActionEvent().Publish(GameActionEvent::PrepareToReadyToPlay);
}

}  // namespace Orvik

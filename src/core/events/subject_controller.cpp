/*
 * Gives each event and subscription group of the bus its own object for the run, and adds a few
 * helpers on top. `DEFINE_PER_RUN` wraps the accessor's type in a local `Slot`, because `PerRun`
 * tells objects apart by type. Without it `CheckWin` and `NotifyCustomGameCondition`, both
 * `Subject<bool>`, would share one stream.
 */
#include "core/events/subject_controller.h"

/// Defines an accessor that the header declares, with a per-run object of its own.
#define DEFINE_PER_RUN(Name)                                        \
    decltype(Name()) Name() {                                       \
        struct Slot : std::remove_reference_t<decltype(Name())> {}; \
        return PerRun<Slot>();                                      \
    }                                                               \
    static_assert(true)

namespace Orvik::SubjectController {

// The macro takes the return type from the header through `decltype`, so a new accessor must be
// declared there first.
DEFINE_PER_RUN(OnGameMainEvent);
DEFINE_PER_RUN(GameActionEvent);
DEFINE_PER_RUN(ProductGameActionEvent);
DEFINE_PER_RUN(ProductSystemActionEvent);
DEFINE_PER_RUN(OnPointParameterCallBack);
DEFINE_PER_RUN(NotifyCustomGameCondition);
DEFINE_PER_RUN(OnWaveEvent);
DEFINE_PER_RUN(CheckWin);
DEFINE_PER_RUN(StartLevel);

DEFINE_PER_RUN(NotifyEvent);
DEFINE_PER_RUN(NotifyCustomProductPrice);
DEFINE_PER_RUN(CheckDailyQuestCompleteEvent);
DEFINE_PER_RUN(OnAdsItemKeyDataUpdated);
DEFINE_PER_RUN(ShopPriceStockChangedEvent);
DEFINE_PER_RUN(OnExchanged);
DEFINE_PER_RUN(OnAdsRewarded);
DEFINE_PER_RUN(OnShopItemBought);
DEFINE_PER_RUN(InAppPurchasedEvent);
DEFINE_PER_RUN(OfferActivated);
DEFINE_PER_RUN(SubscriptionActivated);
DEFINE_PER_RUN(OnDailyDataReset);
DEFINE_PER_RUN(OnEquipDataUpdate);
DEFINE_PER_RUN(BuilderAddStock);
DEFINE_PER_RUN(ProductEvent);
DEFINE_PER_RUN(CustomUpdatedEvent);

DEFINE_PER_RUN(ScreenShowed);
DEFINE_PER_RUN(ScreenClosed);
DEFINE_PER_RUN(PopupChanged);
DEFINE_PER_RUN(OnPopupShowed);
DEFINE_PER_RUN(OnPopupClosed);
DEFINE_PER_RUN(OnDialogClosed);
DEFINE_PER_RUN(ToggleLink);
DEFINE_PER_RUN(ToggleEvent);
DEFINE_PER_RUN(MessageBroadcastingEvent);
DEFINE_PER_RUN(TextUpdater);
DEFINE_PER_RUN(InGameNotification);

DEFINE_PER_RUN(FireBaseRemoteReadyEvent);
DEFINE_PER_RUN(UpdateUserProperty);
DEFINE_PER_RUN(GlobalError);
DEFINE_PER_RUN(CustomEvent);
DEFINE_PER_RUN(UniversalEvent);

// These two are groups of subscriptions rather than streams; the macro serves both.
DEFINE_PER_RUN(GameDisposables);
DEFINE_PER_RUN(ScreenDisposables);

// Inside this namespace the accessor hides the enum of the same name, so the parameter's type has
// to be qualified.
void OnNext(Orvik::GameActionEvent gameActionEvent) { GameActionEvent().Publish(gameActionEvent); }

// Each post reaches its subscribers before the next one goes out, so the badges are told last,
// after the handlers for ads, conditions and quests have run.
void FireEventToUpdateAdsAndQuest() {
    OnAdsItemKeyDataUpdated().Publish(true);
    NotifyCustomGameCondition().Publish(true);
    CheckDailyQuestCompleteEvent().Publish(true);
    NotifyEvent().Publish(NotifyEnum::All);
}

Subscription AddToGameDisposable(const Subscription& subscription) { return subscription.AddTo(GameDisposables()); }
void ClearGameDisposables() { GameDisposables().Clear(); }

Subscription AddToScreenChangeDisposable(const Subscription& subscription) {
    return subscription.AddTo(ScreenDisposables());
}
void ClearScreenChangeDisposables() { ScreenDisposables().Clear(); }

}  // namespace Orvik::SubjectController

#pragma once

#include "core/events/bus_records.h"

namespace Orvik {
class BaseDialog;
class BasePopup;
class BaseScreen;
struct PointParameter;
struct Product;
struct ProductAction;
enum class GameActionEvent : int;
enum class GameMainEvent : int;
}  // namespace Orvik

/// The event bus. A post reaches the current subscribers inside the call; nothing is stored or replayed.
namespace Orvik::SubjectController {

// The game

Subject<GameMainEvent>& OnGameMainEvent();
Subject<Orvik::GameActionEvent>& GameActionEvent();
Subject<ProductAction>& ProductGameActionEvent();
Subject<ProductAction>& ProductSystemActionEvent();
Subject<PointParameter>& OnPointParameterCallBack();
Subject<bool>& NotifyCustomGameCondition();
Subject<WaveEvent>& OnWaveEvent();
Subject<bool>& CheckWin();
Subject<int>& StartLevel();

// Shop, rewards and quests

Subject<NotifyEnum>& NotifyEvent();
Subject<bool>& NotifyCustomProductPrice();
Subject<bool>& CheckDailyQuestCompleteEvent();
Subject<bool>& OnAdsItemKeyDataUpdated();
Subject<bool>& ShopPriceStockChangedEvent();
Subject<bool>& OnExchanged();
/// The ads item's key.
Subject<int>& OnAdsRewarded();
/// The shop item's key.
Subject<int>& OnShopItemBought();
/// The key of the item's store price.
Subject<int>& InAppPurchasedEvent();
/// The offer's key.
Subject<int>& OfferActivated();
/// The subscription's key.
Subject<int>& SubscriptionActivated();
Subject<bool>& OnDailyDataReset();
Subject<EquipDataUpdate>& OnEquipDataUpdate();
Subject<Vec2Int>& BuilderAddStock();
Subject<Product>& ProductEvent();
Subject<CustomUpdateEvent>& CustomUpdatedEvent();

// Screens, popups and dialogs

Subject<Ref<BaseScreen>>& ScreenShowed();
Subject<Ref<BaseScreen>>& ScreenClosed();
Subject<bool>& PopupChanged();
Subject<Ref<BasePopup>>& OnPopupShowed();
Subject<Ref<BasePopup>>& OnPopupClosed();
Subject<Ref<BaseDialog>>& OnDialogClosed();
Subject<IndexToggle>& ToggleLink();
Subject<IndexToggle>& ToggleEvent();
/// Shown as a toast.
Subject<BroadcastMessage>& MessageBroadcastingEvent();
Subject<TextUpdateData>& TextUpdater();
Subject<Orvik::InGameNotification>& InGameNotification();

// Services, and keys that a game gives a meaning

Subject<bool>& FireBaseRemoteReadyEvent();
Subject<bool>& UpdateUserProperty();
Subject<int>& GlobalError();
Subject<int>& CustomEvent();
Subject<int>& UniversalEvent();

/// Asks the game controller to carry out an action.
void OnNext(Orvik::GameActionEvent gameActionEvent);
/// Makes the views of rewarded ads, conditions, quests and badges look again.
void FireEventToUpdateAdsAndQuest();

/// What lasts for one game: the controller clears it at a level's start, at its end and on quitting.
SubscriptionGroup& GameDisposables();
Subscription AddToGameDisposable(const Subscription& subscription);
void ClearGameDisposables();

SubscriptionGroup& ScreenDisposables();
Subscription AddToScreenChangeDisposable(const Subscription& subscription);
void ClearScreenChangeDisposables();

}  // namespace Orvik::SubjectController

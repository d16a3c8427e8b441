/*
 * Brings the main scene up in two steps, then turns game events into saves, quest progress and
 * analytics. OnCreate makes the root reachable, runs the base set-up and registers the central
 * objects; OnKernelLoaded comes later, announces the load and starts the listeners for purchases,
 * rewarded videos and daily quests. Those subscriptions are tied to the root through AddTo. The
 * state behind the static accessors is kept per run in RootState, outside the object, so they need
 * no root to answer.
 */
#include "core/kernel/root_view.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_aggregator.h"
#include "core/events/subject_controller.h"
#include "core/pools/pool_manager.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/game_setting.h"
#include "economy/shop/shop_database.h"
#include "game/flow/base_game_controller.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/store/base_purchaser.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(RootView);

namespace {

using View = BaseFrameworkView;

constexpr float kCountVideoAfterSeconds = 1;

struct RootState {
    Ref<RootView> rootView;
    Reactive<int> testEnable;
    EventAggregator eventAggregator;
};

template <class T>
T& Cached(std::shared_ptr<T>& cache) {
    // A failed lookup leaves the cache null, so the next call asks the kernel again; a successful
    // one is never repeated.
    if (!cache) cache = Kernel::GetDatabase<T>();
    return Require(cache, "the root lacks one of its databases");
}

void SavePlayerAndDay() {
    View::PlayerData().Save();
    View::DailyData().Save();
}

void CountWatchedVideo() {
    View::FillQuest(static_cast<int>(BaseQuestEnum::WatchAds), 1);
    SavePlayerAndDay();
}

}  // namespace

Ref<RootView> RootView::rootView() { return PerRun<RootState>().rootView; }
Reactive<int>& RootView::testEnable() { return PerRun<RootState>().testEnable; }
EventAggregator& RootView::EventAggregator() { return PerRun<RootState>().eventAggregator; }

GameSetting& RootView::GameSetting() { return Cached(gameSetting_); }
ShopDatabase& RootView::ShopDatabase() { return Cached(shopDatabase_); }

void RootView::OnCreate() {
    // Set before the base step, so that code running during the set-up can already reach the root.
    PerRun<RootState>().rootView = this;
    Kernel::OnCreate();

    gameController->CheckRegister();
    audioManager->CheckRegister();
    poolManager->CheckRegister();
    screenRoot->Setup();
    gameController->CheckShowBannerAds();

    const auto onFetched = [this](bool fetched) { gameController->OnRemoteConfigFetched(fetched); };
    Resolve<FireBaseController>().RemoteConfigReady().Add(onFetched).AddTo(*this);
    // The subscription is in place first. This direct call then gives the controller one pass with
    // false, without waiting for a fetch.
    onFetched(false);
}

void RootView::LoadParameterValueRetriever() { SetParameterValueRetriever(gameController); }

void RootView::OnUpdateRemote(const TypeInfo& type) {
    // Compares identity, so a type derived from GameSetting does not match. Only the controller is
    // told to clear its setting; gameSetting_ here keeps what it holds.
    if (&type == &TypeOf<Orvik::GameSetting>()) gameController->ClearGameSetting();
}

void RootView::OnKernelLoaded() {
    Kernel::OnKernelLoaded();
    // Subscribed before the loaded event goes out, so that a request made by one of that event's
    // listeners is not missed.
    SubjectController::UpdateUserProperty().Subscribe([this] { gameController->UpdateUserProperty(); }).AddTo(*this);
    OrvikKernel::EventKernelLoaded().Publish(true);

    ++View::PlayerData().openTimes;
    SaveAfterPurchasesAndVideos();
    WatchDailyQuests();
}

void RootView::SaveAfterPurchasesAndVideos() {
    Resolve<BasePurchaser>().onInAppPurchased.Add(SavePlayerAndDay).AddTo(*this);
    // Each reward starts its own delay of one second, after which the quest gains 1 and both data
    // sets are saved.
    const auto countLater = [this] { After(kCountVideoAfterSeconds, CountWatchedVideo); };
    ResolveDirty<AdsManager>()->onVideoRewarded.Add(countLater).AddTo(*this);
}

void RootView::WatchDailyQuests() {
    ReactivePlayerDailyData& day = View::DailyData();
    const auto checkBadge = [] { SubjectController::CheckDailyQuestCompleteEvent().Publish(true); };
    const auto announceFinished = [this, &day](int key) {
        // Key 3, say, gets past this line on the first update that finds it finished. The flag set
        // below then stops later updates from announcing it again.
        if (day.dailyQuestNewlyFinished[key] || !GameSetting().IsQuestFinish(key)) return;
        // Set before the notice is looked up, so a quest that has no notice is marked as well and
        // is not tried on the next update.
        day.dailyQuestNewlyFinished.Set(key, true);
        if (const auto notice = gameController->GetQuestNotification(key)) {
            SubjectController::InGameNotification().Publish(*notice);
        }
    };
    day.dailyQuestChecker.DataUpdated.Subscribe(checkBadge).AddTo(*this);
    day.dailyQuestData.DataUpdated.Subscribe(announceFinished).AddTo(*this);
    day.dailyQuestData.DataUpdated.Subscribe(checkBadge).AddTo(*this);
}

Value RootView::FindField(std::string_view name) const {
    // The test switch lives in the per-run state and not among the registered fields, so it has to
    // be matched by name.
    return name == "testEnable" ? ValueOf(testEnable()) : ValueOf(*this).Field(name);
}

Value RootView::Member(std::string_view name) {
    const Value member = FindField(name);
    if (!member) Log::Error(fmt::format("Error : {} is not a Property/Field", name));
    return member;
}

template <class T>
Reactive<T>* RootView::ReactiveMember(std::string_view name) {
    // A property is a registered getter, whose reactive value comes back as a pointer.
    if (const std::optional<std::any> result = ValueOf(*this).Call(name)) {
        // A getter takes precedence over a field. If it yields another type, such as a
        // Reactive<int> pointer when a float is asked for, the result is null and no field of that
        // name is tried.
        const auto* property = std::any_cast<Reactive<T>*>(&*result);
        return property ? *property : nullptr;
    }
    return Member(name).As<Reactive<T>>();
}

Reactive<int>* RootView::GetProperty(std::string_view propertyName) { return ReactiveMember<int>(propertyName); }
Reactive<float>* RootView::GetPropertyFloat(std::string_view propertyName) {
    return ReactiveMember<float>(propertyName);
}

void RootView::LogAds(const std::string& logName) {
    fireBase->LogEvent("video_rewarded", "placement", logName);
    Log::Info("orvik : LogAds:" + logName);
}

void RootView::LogAds(int adsKey) {
    const std::shared_ptr<AdsItem> item = ShopDatabase().GetAdsItem(adsKey);
    if (!item) return Log::Error(fmt::format("the shop has no ads item {}", adsKey));
    LogAds(item->adsLog.adsLog);
}

void RootView::LogShopItem(const std::string& shopItemName, const std::vector<ShopPrice>& prices) {
    fireBase->LogEvent("in_game_purchase", "name", shopItemName);
    // The list must hold at least one price, since at raises on an empty one. The first price
    // alone decides the currency report: with the flag on, 200 of Diamond is reported as an amount
    // of 200.
    const ShopPrice& price = prices.at(0);
    if (orvikLogVirtualCurrency && (price.quantity == Quantity::Gold || price.quantity == Quantity::Diamond)) {
        fireBase->EventSpendVirtualCurrency(shopItemName, price.amount, ToLower(EnumName(price.quantity)), "");
    }
    Log::Info("orvik : LogShopItem:" + shopItemName);
}

void RootView::LogShopItem(int shopItemKey, const std::vector<ShopPrice>& prices) {
    LogShopItem("ShopItem_" + BaseGameControllerExtension::GetName(BuiltInEnumType::ShopItemKey, shopItemKey), prices);
}

}  // namespace Orvik

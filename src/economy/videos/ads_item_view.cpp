/*
 * Drives the button of one ads item, from the catalogue lookup to the reward. Refresh works out
 * the state and pushes it to the bindings when the key, a condition or the free take changes and
 * when a cool-down ends. A watched video enters through RewardedHandler, which raises the counter,
 * sets the next time and saves, then goes on to TakeReward or leaves the reward for the button.
 * TakeReward resets the counter, counts the reward as taken, saves, and has the trade shown.
 */
#include "economy/videos/ads_item_view.h"

#include "binding/kinds/string_text_binding.h"
#include "binding/sources/base_index_property_source.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "economy/countdowns/count_down_view.h"
#include "economy/rewards/claim_scripts.h"
#include "economy/shop/shop_database.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

/// So that a cool-down has surely ended when its timer fires.
constexpr double kCoolDownMarginSeconds = 1;

// Must save the same record that the item's counter accessors write to, so a new period needs a
// case in both places. WaveSession counters change in memory without a save here.
void SaveCounters(const AdsItem& item) {
    switch (item.countDownType) {
        case AdsItemCountDownType::Unlimited: return BaseFrameworkView::PlayerData().Save();
        case AdsItemCountDownType::Daily: return BaseFrameworkView::DailyData().Save();
        case AdsItemCountDownType::Weekly: return BaseFrameworkView::WeeklyData().Save();
        case AdsItemCountDownType::WaveSession: return;
    }
}

}  // namespace

ENGINE_REGISTER(AdsItemView, PopupAdsItem);
ENGINE_REGISTER_METHODS(AdsItemView, OverrideAdsItemKey, CheckActiveIfInStock, SetFreeTake, UpdateState, SetRewardView);
ENGINE_REGISTER_METHODS(PopupAdsItem, SetData);

// The item

const AdsItem* AdsItemView::CatalogueItem() const {
    // Looked up on first use and kept until OverrideAdsItemKey drops it. A lookup that finds
    // nothing is tried again on the next call.
    if (!adsItem_) adsItem_ = ShopDatabase::Current().GetAdsItem(key);
    return adsItem_.get();
}

const AdsItem* AdsItemView::Item() const {
    const AdsItem* item = CatalogueItem();
    // GetRewardItem and RewardedHandler call front() on the products and rely on this check.
    return item && item->products.size() == 1 ? item : nullptr;
}

std::optional<Product> AdsItemView::GetRewardItem() const {
    if (!Item()) return std::nullopt;
    const Product& product = Item()->products.front();
    // A CustomProduct is resolved by the game controller on each call and is not kept with the
    // item.
    return product.quantity == Quantity::CustomProduct ? BaseGameController().GetCustomProduct(product) : product;
}

// Uses CatalogueItem, so the log is there even for an item with several products, for which Item
// gives null.
TradeLogAds AdsItemView::AdsLog() const { return CatalogueItem() ? CatalogueItem()->adsLog : TradeLogAds(); }

void AdsItemView::OverrideAdsItemKey(int k) {
    key = k;
    // Without this, the calls below would show the old item's product while reading counters under
    // the new key.
    adsItem_ = nullptr;
    SetRewardView();
    Refresh();
}

void AdsItemView::CheckActiveIfInStock() { GetNode().SetActive(Item() && Item()->IsInStock()); }

// Hooks

void AdsItemView::Register() {
    // With autoTakeReward the button is not wired, because RewardedHandler takes the reward
    // itself.
    if (!autoTakeReward && IsPresent(btnTakeReward)) {
        const auto take = [this] {
            ShortHand::PlaySound(takeRewardClickSound);
            TakeReward();
        };
        btnTakeReward->Clicked.Subscribe(take).AddTo(*this);
    }
    if (!CatalogueItem()) Log::Error("null " + Describe());
    SetRewardView();
}

void AdsItemView::OnKernelLoaded() {
    BaseAdsRewardButton::OnKernelLoaded();
    UpdateState();
    SubjectController::OnAdsItemKeyDataUpdated().Subscribe([this] { Refresh(); }).AddTo(*this);
}

void AdsItemView::OnEnabledAndLoaded() {
    if (updateRewardOnEnable) SetRewardView();
    ForEachPresent(conditions, [this](BaseIndexPropertySource& condition) {
        // The first value is skipped, as the Refresh below already reads the current ones.
        condition.Property().Skip(1).Subscribe([this] { Refresh(); }).AddTo(UntilDisabled());
    });
    Refresh();
    OrvikExtensions::OnChanged(activeBeforeClaim, true);
}

// The state

AdsItemState AdsItemView::GetState() const {
    if (!Item()) return AdsItemState::None;
    // A free take outranks failing conditions and an empty stock. After it come the view's own
    // conditions, where a null one is ignored, and last the item's state.
    if (freeTake) return AdsItemState::FreeTake;
    const auto fails = [](const Ref<BaseIndexPropertySource>& it) { return it && it->Property().Value() == 0; };
    return std::ranges::any_of(conditions, fails) ? AdsItemState::ConditionNotValid : Item()->GetState();
}

// A free take needs no video, but it still needs a reward to give.
bool AdsItemView::CheckReady() const { return (freeTake || AdsValidAndReadyToWatch()) && GetRewardItem(); }

bool AdsItemView::HasNotify() const {
    if (!Kernel::IsLoaded()) return false;
    const AdsItemState now = GetState();
    return (now == AdsItemState::WatchAds || now == AdsItemState::Receivable) && IsVideoReady();
}

void AdsItemView::SetFreeTake(bool set) {
    freeTake = set;
    Refresh();
}

void AdsItemView::Refresh() {
    UpdateState();
    UpdateReadyToWatchAds();
}

void AdsItemView::UpdateState() {
    const AdsItem* item = Item();
    if (item) OrvikExtensions::OnChanged(adsCounterBindings, item->AdsRewardCounter()[key]);
    state = GetState();
    OrvikExtensions::OnChanged(adsStateBindings, static_cast<int>(state));
    // Without an item just the state None is pushed; the progress text stays as it was and no
    // timer starts.
    if (!item) return;

    if (progressText) progressText->OnChanged(Progress(*item));
    if (state == AdsItemState::Wait) WaitForCoolDown(*item);
}

// With 1 of 3 videos watched, the first three types give "1/3", "2" and "2/3". StockProgress with
// 2 of 5 rewards taken gives "3/5".
std::string AdsItemView::Progress(const AdsItem& item) const {
    const int watched = item.AdsRewardCounter()[key];
    const int needed = item.countToGetReward;
    switch (progressType) {
        case ProgressType::Progress: return fmt::format("{}/{}", watched, needed);
        case ProgressType::Remain: return std::to_string(needed - watched);
        case ProgressType::RemainProgress: return fmt::format("{}/{}", needed - watched, needed);
        case ProgressType::StockProgress:
            return fmt::format("{}/{}", item.maxInDay - item.AdsRewardTaken()[key], item.maxInDay);
    }
    throw std::out_of_range("progressType");
}

void AdsItemView::WaitForCoolDown(const AdsItem& item) {
    const DateTime next(item.AdsTimeTick()[key]);
    // The callback uses `this` and may come due after the view is gone, hence WhileAlive.
    const Action refresh = WhileAlive([this] { Refresh(); });
    if (countDownView) return countDownView->StartCountDown(next, refresh);

    // With 30 seconds to go, the timer is set for 31. Its Refresh then finds the time passed and
    // leaves the Wait state.
    const TimeSpan remaining = next.AddSeconds(kCoolDownMarginSeconds) - DateTime::Now();
    Log::Info(std::to_string(remaining.Seconds()));
    // UpdateState may run several times during one cool-down; dropping the earlier timer leaves
    // just one pending.
    wait_.Dispose();
    wait_ = After(static_cast<float>(remaining.TotalSeconds()), refresh, Clock::Real);
}

void AdsItemView::SetRewardView() {
    const std::optional<Product> reward = GetRewardItem();
    // With no reward, the view and the amount keep what they last showed.
    if (!reward) return;
    if (rewardView) rewardView->SetData(*reward);
    if (amountBinding) amountBinding->OnChanged(reward->amount);
}

// The reward

void AdsItemView::FreeTake() {
    BaseAdsRewardButton::FreeTake();
    TakeReward();
}

void AdsItemView::RewardedHandler() {
    if (!GetRewardItem()) return;
    // A copy, since taking the reward may point the view at another item.
    const AdsItem item = *Item();

    BaseAdsRewardButton::RewardedHandler();
    if (notCloseCurrentDialog) ScreenRoot().dialogController->SetShowOverride(true);
    item.AdsRewardCounter().Add(key, 1);
    // Counted from this moment. With a gap of 0 the next video is due at once, since GetState
    // accepts an equal time.
    item.AdsTimeTick().Set(key, DateTime::Now().AddSeconds(item.adsTimeGap).Ticks());
    SaveCounters(item);
    // Asks GetState afresh, because `state` still dates from before the counter went up. If 3
    // videos are needed, the third one makes this Receivable.
    if (autoTakeReward && GetState() == AdsItemState::Receivable) {
        TakeReward();
    } else {
        // Needed only on this branch, as TakeReward ends with a Refresh of its own.
        UpdateState();
    }

    SubjectController::NotifyEvent().Publish(NotifyEnum::AdsRewarded);
    SubjectController::NotifyCustomGameCondition().Publish(true);
    const Product& product = item.products.front();
    Kernel::LogShowVideo(fmt::format("{}_{}", EnumName(product.quantity), product.index));
}

void AdsItemView::AfterRewarded() {
    BaseAdsRewardButton::AfterRewarded();
    OrvikExtensions::OnChanged(activeBeforeClaim, false);
    RootView::rootView()->LogAds(key);
}

void AdsItemView::TakeReward(int multi, bool byAds) {
    const std::optional<Product> reward = GetRewardItem();
    // Only the presence of a reward is checked; whether it is due is up to the caller, so FreeTake
    // can come here with the counter still short.
    if (!reward) return Log::Error(Describe() + " has no reward to take");

    // Refers to the cached item, so it is not used after ShowReward, which may point the view
    // elsewhere.
    const AdsItem& item = *Item();
    // The count restarts at 0 and surplus videos do not carry over.
    item.AdsRewardCounter().Set(key, 0);
    item.AdsRewardTaken().Add(key, 1);
    // Saved before ShowReward, so the taking is already on record when the reward appears.
    SaveCounters(item);

    auto trade = std::make_shared<Trade>(Product(Quantity::WatchAds, 1, key), reward->Multiple(multi), item.adsLog);
    trade->SetBoosterLog(item.boosterName);
    auto input = std::make_shared<ShowRewardInput>(std::move(trade), rewardTypeFlag, byAds);
    if (HasFlag(rewardTypeFlag, RewardTypeFlag::CustomClaimScript)) input->CustomClaimScript = customClaimScript;
    ScreenRoot().ShowReward(std::move(input));

    Refresh();
    SubjectController::NotifyEvent().Publish(NotifyEnum::All);
    SubjectController::OnAdsRewarded().Publish(key);
}

void PopupAdsItem::SetData(int adsItemKey) {
    // The override also drops the cached item, so one popup can be given a different key each
    // time.
    if (IsPresent(adsButton)) adsButton->OverrideAdsItemKey(adsItemKey);
}

}  // namespace Orvik

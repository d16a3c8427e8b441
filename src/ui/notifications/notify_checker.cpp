/*
 * Decides whether a badge is lit and switches its node and toggles to match. The answer is worked
 * out afresh at each check from quests, daily data, video items and other badges, so no badge
 * depends on another's node being up to date. Checks come from the bus, from enabling, from a
 * button visit and from a badge that sums this one up. They can run in circles, which is why they
 * count their nesting in `depth_`.
 */
#include "ui/notifications/notify_checker.h"

#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/settings/game_setting.h"
#include "economy/quests/quest_items.h"
#include "economy/shop/shop_database.h"
#include "economy/videos/ads_item.h"
#include "economy/videos/ads_item_view.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(NotifyChecker);
ENGINE_REGISTER_METHODS(NotifyChecker, CheckNotify, SetOpened);

namespace {

template <class Quest>
bool AnyComplete(const std::vector<std::shared_ptr<Quest>>& quests) {
    // Null entries are skipped, and an empty list counts as nothing complete.
    return std::ranges::any_of(
        quests, [](const auto& quest) { return quest && quest->GetCurrentState() == QuestState::Complete; });
}

}  // namespace

void NotifyChecker::Register() {
    ForEachPresent(visitButtons,
                   [this](Button& button) { button.Clicked.Subscribe([this] { SetOpened(); }).AddTo(*this); });
}

void NotifyChecker::OnKernelLoaded() {
    // `All` reaches every badge, even one whose `notifies` is empty; such a badge reacts to no
    // other event.
    const auto concerns = [this](NotifyEnum kind) {
        return kind == NotifyEnum::All || std::ranges::find(notifies, kind) != notifies.end();
    };
    // Bound to the object and not to its being enabled: `CheckNotify` switches the node off, and a
    // hidden badge has to hear the event that lights it again.
    SubjectController::NotifyEvent().Where(concerns).Subscribe([this] { CheckNotify(); }).AddTo(*this);
    CheckNotify();
}

void NotifyChecker::CheckNotify() {
    // `SetActive` can lead back here through `OnEnable`, and badges may list each other.
    const CycleGuard guard(depth_);
    const bool waiting = HasNotify();
    GetNode().SetActive(waiting);
    OrvikExtensions::OnChanged(actives, waiting);
    // The badges below are refreshed whatever this one's result is, since each has its own
    // `opened`.
    ForEachPresent(notifyCheckers, &NotifyChecker::CheckNotify);
}

bool NotifyChecker::HasNotify() const {
    if (opened) return false;
    const CycleGuard guard(depth_);
    // The argument's type picks the overload: a `NotifyEnum` asks about a kind, an `int` about a
    // video item.
    const auto byKey = [](auto key) { return HasNotify(key); };
    const auto byView = [](const auto& view) { return IsPresent(view) && view->HasNotify(); };
    // Stops at the first hit, so a kind that throws does so only when nothing before it in the
    // list is waiting.
    return std::ranges::any_of(notifies, byKey) || std::ranges::any_of(notifyCheckers, byView) ||
           std::ranges::any_of(adsRewardNotifies, byView) || std::ranges::any_of(adsItemKeys, byKey);
}

bool NotifyChecker::HasNotify(NotifyEnum kind) {
    switch (kind) {
        case NotifyEnum::DailyGift: return !DailyData().dailyGiftChecked;
        case NotifyEnum::DailyQuest: return AnyComplete(GameSetting().dailyQuestItems);
        case NotifyEnum::Achievement: return AnyComplete(GameSetting().achievementItems);
        case NotifyEnum::DailyGem:
        case NotifyEnum::OnlineGift:
        case NotifyEnum::DailyQuestWatchAds: return false;
        case NotifyEnum::All: Log::Error("cannot notify all"); break;
        case NotifyEnum::AdsRewarded: break;
    }
    // Reached by the kinds that `break` above and by a value outside the enumeration.
    throw std::out_of_range("kind");
}

bool NotifyChecker::HasNotify(int key) {
    // `OnEnable` may check before the kernel is loaded; `OnKernelLoaded` checks again.
    if (!Kernel::IsLoaded()) return false;
    const std::shared_ptr<AdsItem> item = ShopDatabase::Current().GetAdsItem(key);
    if (!item) return false;
    const AdsItemState state = item->GetState();
    return state == AdsItemState::WatchAds || state == AdsItemState::Receivable;
}

void NotifyChecker::SetOpened() {
    // A badge that sums this one up gets false from it from now on, but notices at its own next
    // check.
    opened = true;
    CheckNotify();
}

void NotifyChecker::Test() const { Log::Info(fmt::format("{}", HasNotify())); }

}  // namespace Orvik

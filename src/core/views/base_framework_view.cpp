/*
 * Gives views and other code one static way to the root's objects, the save records, a shared
 * blackboard and the counter commands. Records and blackboards live in per-run storage, and each
 * record is filled on its first request, so asking for one can trigger loading. Quest and
 * subscription methods build on those accessors: they change the records first and publish their
 * events afterwards, so listeners read the new state. Products cross the blackboard either as five
 * integers in numbered slots or as a whole object in one slot.
 */
#include "core/views/base_framework_view.h"

#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/saves/session_data.h"
#include "core/settings/game_setting.h"
#include "devtools/testing_settings.h"
#include "economy/shop/shop_database.h"
#include "foundation/reflection/reflection_extension.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(BaseFrameworkView);
ENGINE_REGISTER_ENUMS(ReactiveDataEnum, BaseQuestEnum);
ENGINE_REGISTER_METHODS(BaseFrameworkView, LogCustom, LogCustomInt, Rename);

namespace {

// An empty optional means that the record has not been filled yet in this run.
struct Records {
    std::optional<ReactivePlayerData> player;
    std::optional<ReactivePlayerDailyData> daily;
    std::optional<ReactivePlayerWeeklyData> weekly;
    std::optional<ReactiveSessionData> session;
    std::optional<ReactiveWaveData> wave;
};

struct Blackboards {
    // Zeroed at the start, so `SharedProduct` read before any write gives a product of zeros.
    std::array<int, BaseFrameworkView::kSharedSlots> data{};
    std::array<std::any, BaseFrameworkView::kSharedSlots> objects;
    Subject<TweenCommand> coinTween;
    Subject<TweenCommand> gemTween;
    Subject<TweenCommand> scoreTween;
};

/// True when this call filled the slot. Loading runs other code, which may itself ask for the record; the one that it
/// was given then stays.
template <class Record>
bool LoadOnce(std::optional<Record>& slot) {
    if (slot) return false;
    Record loaded = Record::Load();
    if (slot) return false;
    slot.emplace(std::move(loaded));
    return true;
}

void WatchQuests(ReactivePlayerDailyData& day) {
    // The setting is looked up once, when the daily record is first loaded. If it is null then,
    // finished quests are still checked but `NotifyEnum::All` is not published. Holding `day` by
    // reference relies on the record keeping its address.
    day.dailyQuestData.DataUpdated.Subscribe([&day, setting = Kernel::GetDatabase<GameSetting>()](int key) {
        day.CheckQuestFinish(key);
        if (setting && setting->AnyDailyQuestFinish()) SubjectController::NotifyEvent().Publish(NotifyEnum::All);
    });
}

void NotifyQuestBadges() {
    SubjectController::NotifyEvent().Publish(NotifyEnum::Achievement);
    SubjectController::NotifyEvent().Publish(NotifyEnum::DailyQuest);
}

BaseReactiveData& RecordOf(ReactiveDataEnum record) {
    switch (record) {
        case ReactiveDataEnum::Player: return BaseFrameworkView::PlayerData();
        case ReactiveDataEnum::Daily: return BaseFrameworkView::DailyData();
        case ReactiveDataEnum::Weekly: return BaseFrameworkView::WeeklyData();
        case ReactiveDataEnum::Session: return BaseFrameworkView::SessionData();
        case ReactiveDataEnum::Wave: return BaseFrameworkView::WaveData();
    }
    throw std::out_of_range("there is no record " + EnumName(record));
}

}  // namespace

// Asked from the root on every call and not kept here, so the answer follows the current root.
ScreenRoot& BaseFrameworkView::ScreenRoot() { return *RootView::rootView()->screenRoot; }
BaseGameController& BaseFrameworkView::BaseGameController() { return *RootView::rootView()->gameController; }
PoolManager& BaseFrameworkView::PoolManager() { return *RootView::rootView()->poolManager; }
GameSetting& BaseFrameworkView::GameSetting() { return RootView::rootView()->GameSetting(); }
int BaseFrameworkView::LevelInt() { return BaseGameController().Level(); }

ReactivePlayerData& BaseFrameworkView::PlayerData() {
    auto& player = PerRun<Records>().player;
    LoadOnce(player);
    return *player;
}

ReactivePlayerDailyData& BaseFrameworkView::DailyData() {
    auto& daily = PerRun<Records>().daily;
    // `LoadOnce` is true for just the call that fills the slot, so even when loading asks for this
    // record again the quests are watched once.
    if (LoadOnce(daily)) WatchQuests(*daily);
    return *daily;
}

ReactivePlayerWeeklyData& BaseFrameworkView::WeeklyData() {
    auto& weekly = PerRun<Records>().weekly;
    LoadOnce(weekly);
    return *weekly;
}

ReactiveSessionData& BaseFrameworkView::SessionData() {
    auto& session = PerRun<Records>().session;
    // Starts with `Clear` instead of `Load`. The slot is filled before `Clear` runs, so code
    // called from there that asks for the session gets this same record.
    if (!session) session.emplace().Clear();
    return *session;
}

ReactiveWaveData& BaseFrameworkView::WaveData() {
    auto& wave = PerRun<Records>().wave;
    // Both branches are lvalues, so the reference is to the record in the slot and not to a
    // temporary.
    return wave ? *wave : wave.emplace();
}

Reactive<int>& BaseFrameworkView::GetPropertyByName(std::string_view name, ReactiveDataEnum reactiveDataEnum) {
    const Value field = ValueOf(RecordOf(reactiveDataEnum)).Field(name);
    if (!field) throw NullError(fmt::format("the record {} has no field {}", EnumName(reactiveDataEnum), name));
    return *ReflectionExtension::Cast<Reactive<int>>(field);
}

std::array<int, BaseFrameworkView::kSharedSlots>& BaseFrameworkView::SharedData() { return PerRun<Blackboards>().data; }

std::array<std::any, BaseFrameworkView::kSharedSlots>& BaseFrameworkView::SharedObject() {
    return PerRun<Blackboards>().objects;
}

Product BaseFrameworkView::SharedProduct() {
    const auto& data = SharedData();
    // `Product` takes the amount before the index, but the slots hold the index first: with 2 in
    // slot 2 and 50 in slot 3, the amount is 50 and the index 2.
    return {static_cast<Quantity>(data[1]), /*amount=*/data[3], /*index=*/data[2], data[4], data[5]};
}

void BaseFrameworkView::SetSharedProduct(const Product& product) { SetSharedProductData(product, 1, 2, 3, 4, 5); }

void BaseFrameworkView::SetSharedProductData(const Product& product, int quantityKey, int indexKey, int amountKey,
                                             int parameterKey, int parameter2Key) {
    auto& data = SharedData();
    // `at` throws for a key outside 0 to 99. Slots are written in turn, so a bad key leaves the
    // earlier ones changed, and of two equal keys the later write stays.
    data.at(quantityKey) = static_cast<int>(product.quantity);
    data.at(indexKey) = product.index;
    data.at(amountKey) = product.amount;
    data.at(parameterKey) = product.parameter;
    data.at(parameter2Key) = product.parameter2;
}

void BaseFrameworkView::SetSharedProductData(Quantity quantity, int index, int amount, int parameter1, int parameter2,
                                             int quantityKey, int indexKey, int amountKey, int parameterKey,
                                             int parameter2Key) {
    // Amount and index change places here to suit the constructor of `Product`.
    SetSharedProductData(Product(quantity, amount, index, parameter1, parameter2), quantityKey, indexKey, amountKey,
                         parameterKey, parameter2Key);
}

void BaseFrameworkView::SetSharedProductData(int quantity, int index, int amount, int parameter1, int parameter2,
                                             int quantityKey, int indexKey, int amountKey, int parameterKey,
                                             int parameter2Key) {
    SetSharedProductData(static_cast<Quantity>(quantity), index, amount, parameter1, parameter2, quantityKey, indexKey,
                         amountKey, parameterKey, parameter2Key);
}

std::optional<Product> BaseFrameworkView::SharedObjectProduct(int slot) {
    // The pointer form of `any_cast` gives null for an empty slot or another type, where the
    // reference form would throw.
    const auto* product = std::any_cast<Product>(&SharedObject().at(slot));
    return product ? std::optional(*product) : std::nullopt;
}

Subject<TweenCommand>& BaseFrameworkView::CoinTween() { return PerRun<Blackboards>().coinTween; }
Subject<TweenCommand>& BaseFrameworkView::GemTween() { return PerRun<Blackboards>().gemTween; }
Subject<TweenCommand>& BaseFrameworkView::ScoreTween() { return PerRun<Blackboards>().scoreTween; }

void BaseFrameworkView::FillQuest(int key, int value) {
    DailyData().dailyQuestData.Add(key, value);
    PlayerData().achievementData.Add(key, value);
    NotifyQuestBadges();
}

// Repeating a call does not pile up: two calls with 5 leave 5, where two of `FillQuest` add 10.
void BaseFrameworkView::UpdateQuest(int key, int value) {
    DailyData().dailyQuestData.Set(key, value);
    PlayerData().achievementData.Set(key, value);
    NotifyQuestBadges();
}

bool BaseFrameworkView::IsSubscriptionActive(int key) { return PlayerData().subscription[key] > 0; }

bool BaseFrameworkView::IsSubscriptionReadyTake(int key) {
    // An inactive subscription answers false without touching the daily record.
    return IsSubscriptionActive(key) && !DailyData().subscriptionTake[key];
}

// Expects `IsSubscriptionReadyTake(key)` to hold; it does not test that itself.
std::vector<ClaimedProduct> BaseFrameworkView::TakeSubscriptionReward(int key, TradeLog& tradeLog) {
    const std::shared_ptr<SubscriptionItem> item = ShopDatabase::Current().GetSubscription(key);
    if (!item) {
        Log::Error(fmt::format("the shop has no subscription {}", key));
        return {};
    }
    std::vector<ClaimedProduct> claimed = PlayerData().Claim(item->rewards);
    // Marked before the event, so a listener that asks `IsSubscriptionReadyTake` already gets
    // false.
    DailyData().subscriptionTake.Set(key, true);
    SubjectController::SubscriptionActivated().Publish(key);

    tradeLog = item->Log();
    // Set after the assignment above, which would overwrite it.
    tradeLog.placement = static_cast<int>(BaseLogPlacement::Subscription);
    return claimed;
}

void BaseFrameworkView::MyDebugBreak() {
    if (TestingSettings::Current().DebugBreak) Log::Warning("DebugBreak");
}

void BaseFrameworkView::MyDebugBreak1() {
    if (TestingSettings::Current().DebugBreak1) Log::Warning("DebugBreak1");
}

// `GetName` is virtual, so overriding it alone is enough to change the node's name.
void BaseFrameworkView::Rename() { GetNode().name = GetName(); }

std::string BaseFrameworkView::GetName() const { return std::string(GetType().Name()); }

}  // namespace Orvik

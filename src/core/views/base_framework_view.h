#pragma once

#include <any>

#include "animation/counters/tween_command.h"
#include "core/views/base_view.h"
#include "economy/products/product.h"

namespace Orvik {

class BaseGameController;
class GameSetting;
class PoolManager;
class ReactivePlayerDailyData;
class ReactivePlayerData;
class ReactivePlayerWeeklyData;
class ReactiveSessionData;
class ReactiveWaveData;
class ScreenRoot;
struct TradeLog;

/// The five records of the player's progress.
ENGINE_ENUM(ReactiveDataEnum, Player, Daily, Weekly, Session, Wave);

/// The quest keys that the framework itself counts.
ENGINE_ENUM(BaseQuestEnum, WatchAds, SpendGold, SpendGem, CompleteQuest);

/// The base of nearly every component of the framework: a view with the root's objects and the save data at hand.
///
/// The accessors are static, so other code uses them too. Within a view they hide the classes of the same name, which
/// are then written `Orvik::ScreenRoot`. Those that go through the root raise `NullError` while there is none.
class BaseFrameworkView : public BaseView {
public:
    static constexpr int kSharedSlots = 100;

    static Orvik::ScreenRoot& ScreenRoot();
    static Orvik::BaseGameController& BaseGameController();
    static Orvik::PoolManager& PoolManager();
    static Orvik::GameSetting& GameSetting();
    static int LevelInt();

    /// Each is loaded or made on first use, and stays at its address for the run.
    static ReactivePlayerData& PlayerData();
    static ReactivePlayerDailyData& DailyData();
    static ReactivePlayerWeeklyData& WeeklyData();
    static ReactiveSessionData& SessionData();
    static ReactiveWaveData& WaveData();
    /// Raises `NullError` when the record has no such field, and `CastError` when that holds something else.
    static Reactive<int>& GetPropertyByName(std::string_view name, ReactiveDataEnum reactiveDataEnum);

    /// Blackboards through which action scripts and bindings pass values. Index them with `.at()`.
    static std::array<int, kSharedSlots>& SharedData();
    static std::array<std::any, kSharedSlots>& SharedObject();

    /// Slots 1 to 5 of `SharedData`.
    static Product SharedProduct();
    static void SetSharedProduct(const Product& product);
    static void SetSharedProductData(const Product& product, int quantityKey, int indexKey, int amountKey,
                                     int parameterKey, int parameter2Key);
    static void SetSharedProductData(Quantity quantity, int index, int amount, int parameter1, int parameter2,
                                     int quantityKey, int indexKey, int amountKey, int parameterKey, int parameter2Key);
    static void SetSharedProductData(int quantity, int index, int amount, int parameter1, int parameter2,
                                     int quantityKey, int indexKey, int amountKey, int parameterKey, int parameter2Key);

    /// A slot of `SharedObject`, if it holds a product.
    static std::optional<Product> SharedObjectProduct(int slot);
    static std::optional<Product> SharedObjectProduct1() { return SharedObjectProduct(0); }
    static std::optional<Product> SharedObjectProduct2() { return SharedObjectProduct(1); }
    static std::optional<Product> SharedObjectProduct3() { return SharedObjectProduct(2); }
    static void SetSharedObjectProduct1(const Product& product) { SharedObject()[0] = product; }
    static void SetSharedObjectProduct2(const Product& product) { SharedObject()[1] = product; }
    static void SetSharedObjectProduct3(const Product& product) { SharedObject()[2] = product; }

    /// Commands for the counter displays.
    static Subject<TweenCommand>& CoinTween();
    static Subject<TweenCommand>& GemTween();
    static Subject<TweenCommand>& ScoreTween();
    static void TweenCoin(TextTweenType type, int value) { CoinTween().Publish({type, value}); }
    static void TweenGem(TextTweenType type, int value) { GemTween().Publish({type, value}); }
    static void TweenScore(TextTweenType type, int value) { ScoreTween().Publish({type, value}); }

    /// Add to, or set, both the day's quest and the lifetime achievement of a key.
    static void FillQuest(int key, int value);
    static void UpdateQuest(int key, int value);

    static bool IsSubscriptionActive(int key);
    /// Active, and today's reward has not been taken.
    static bool IsSubscriptionReadyTake(int key);
    /// Claims today's reward. Nothing, with `tradeLog` untouched, when the catalogue has no such subscription.
    static std::vector<ClaimedProduct> TakeSubscriptionReward(int key, TradeLog& tradeLog);

    /// Places for a debugger to stop, reached while the matching switch of `TestingSettings` is on.
    static void MyDebugBreak();
    static void MyDebugBreak1();

    /// Hooks for the test tools.
    virtual void LogCustom() {}
    virtual void LogCustomInt(int /*value*/) {}
    /// Gives the node the name that `GetName` answers, which is the class's unless overridden.
    virtual void Rename();
    virtual std::string GetName() const;

    ENGINE_TYPE(BaseFrameworkView, BaseView, ())
};

}  // namespace Orvik

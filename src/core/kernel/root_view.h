#pragma once

#include "core/kernel/kernel.h"

namespace Orvik {

class AudioManager;
class BaseGameController;
class EventAggregator;
class GameSetting;
class PoolManager;
class ScreenRoot;
class ShopDatabase;
struct ShopPrice;

/// The root of the main scene and its service host. It wires the central objects and starts the views' second phase.
class RootView : public Kernel {
public:
    Ref<BaseGameController> gameController;
    Ref<ScreenRoot> screenRoot;
    Ref<AudioManager> audioManager;
    Ref<PoolManager> poolManager;
    /// While set, the game controller takes no input.
    bool pauseMoving = false;
    Reactive<int> onTutorial;
    Reactive<int> gameState;
    /// Whether a purchase for gold or diamonds is also reported as spending a virtual currency.
    bool orvikLogVirtualCurrency = false;

    /// Null until the main scene has been created.
    static Ref<RootView> rootView();
    /// Not 0 in test mode.
    static Reactive<int>& testEnable();
    static Orvik::EventAggregator& EventAggregator();

    /// Looked up once and kept for the run, so a remote copy that comes later shows here only in the next run.
    Orvik::GameSetting& GameSetting();
    Orvik::ShopDatabase& ShopDatabase();

    /// A field or property by name, for bindings. Null when it holds something else; null and logged when there is
    /// none.
    virtual Reactive<int>* GetProperty(std::string_view propertyName);
    Reactive<float>* GetPropertyFloat(std::string_view propertyName);
    /// Raises `CastError` when there is no such field of that type.
    template <class T>
    T& GetProperty(std::string_view propertyName) {
        if (T* member = Member(propertyName).As<T>()) return *member;
        throw CastError(fmt::format("RootView has no {} of that type", propertyName));
    }

    /// Empty when there is no such field.
    Value FindField(std::string_view name) const;

    void LogAds(const std::string& logName);
    void LogAds(int adsKey);
    void LogShopItem(const std::string& shopItemName, const std::vector<ShopPrice>& prices);
    void LogShopItem(int shopItemKey, const std::vector<ShopPrice>& prices);

protected:
    void OnCreate() override;
    void LoadParameterValueRetriever() override;
    void OnUpdateRemote(const TypeInfo& type) override;
    void OnKernelLoaded() override;

private:
    Value Member(std::string_view name);
    template <class T>
    Reactive<T>* ReactiveMember(std::string_view name);
    void SaveAfterPurchasesAndVideos();
    void WatchDailyQuests();

    std::shared_ptr<Orvik::GameSetting> gameSetting_;
    std::shared_ptr<Orvik::ShopDatabase> shopDatabase_;

    ENGINE_TYPE(RootView, Kernel,
                (gameController, screenRoot, audioManager, poolManager, pauseMoving, onTutorial, gameState,
                 orvikLogVirtualCurrency))
};

}  // namespace Orvik

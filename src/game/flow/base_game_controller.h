#pragma once

#include <any>

#include "core/events/bus_records.h"
#include "core/saves/serializable_dictionary.h"
#include "core/views/base_framework_view.h"
#include "foundation/reflection/reflection_extension.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "game/flow/enums/valid_enum.h"
#include "game/flow/game_controller_binding.h"
#include "game/flow/game_controller_settings.h"
#include "game/flow/game_events.h"
#include "sdk/analytics/log_parameter_value_retriever.h"

namespace Engine {
class Camera;
}

namespace Orvik {

class AdsManager;
class BaseCheckScript;
class BaseGameUI;
class BasePopup;
class BaseScreen;
class BuilderRoot;
class IActiveTutorialComponents;
class InGameSetting;
class ShopItem;
class Trade;
struct ParameterTutorialMiniAction;
struct Point;
struct PointParameter;

/// The one controller of the running game: it starts and ends levels, gates input, carries out the bus's game actions
/// and answers what the rest of the framework needs to know about the game.
///
/// A game extends the chain `BaseGameController`, `BaseGameControllerNavi`, `GameSaveController` by overriding. The
/// bodies are in `base_game_controller*.cpp`, one file for each concern.
class BaseGameController : public BaseFrameworkView, public ILogParameterValueRetriever {
public:
    /// The keys of the player's `logEachGame`.
    static constexpr int kSecondsPlayed = 0;
    static constexpr int kMoves = 1;
    static constexpr int kVideosWatched = 2;
    static constexpr int kInterstitialsShown = 3;

    /// Found on the play screen in the second start phase; there may be none.
    Ref<BaseGameUI> gameUi;
    GameControllerSetting setting;
    GameRootStartAction autoStart = GameRootStartAction::None;
    Ref<Camera> cam;
    Ref<Orvik::BuilderRoot> builderRoot;
    /// Custom properties of the day, and the values that they get each morning.
    std::vector<IntInt> customDailyDataSetting;
    /// The scene's own number, which is only passed on to the bindings. The flow's state is `baseGameState`.
    Reactive<int> gameState;
    GameControllerBinding binding;
    GameEventBinding eventBinding;
    /// The keys of the level's save that bindings can watch, and a value for each.
    std::vector<int> GameSaveDisplayRemap;
    std::vector<Reactive<int>> GameSaveDisplayProperty;
    IntegerSerializableDictionary CustomDisplayProperty;
    /// Set by the game. Input and ad breaks wait for it.
    Reactive<bool> BoardBusy;
    std::vector<int> musicOnStartGame{10};
    int musicOnGameEnd = 0;
    /// For the game's subscriptions; cleared at a level's start, at a win and at game over.
    SubscriptionGroup startGameCompositeDisposable;
    int CurrentLevelOfMode = 0;
    bool isInGame = false;
    /// Whether the tutorial came to its step by moving on, and was not forced there.
    bool IsTutNexted = false;
    Reactive<BaseGameState> baseGameStateProperty;
    int BoosterCount = 0;

    // What the game is

    /// From 0.
    int Level() const override = 0;
    std::string Mode() const override { return "classic"; }
    virtual std::string PlayModeName() const { return "classic"; }
    /// Where the game defines the enumerations of its keys.
    virtual std::string NameSpace() const = 0;
    /// Null only for the empty controller.
    virtual Orvik::BaseCurrentGameSetting* BaseCurrentGameSetting() const = 0;
    /// Unlike `GameSetting()`, this follows a remote copy as soon as it arrives.
    Orvik::GameSetting& gameSetting();
    void ClearGameSetting() { gameSetting_.reset(); }
    /// Null when the app has none.
    Orvik::InGameSetting* InGameSetting();

    // Starting

    GameRootStartAction AutoStart() const { return autoStart; }
    /// Opens the start screen or a level, as `autoStart` says.
    void OnKernelLoadedAndFinishLoadingScreen();
    bool PlayScreenOnStart() const;
    /// Resumes the stored level, or else starts the player's.
    void LoadAndStartCurrentGameSave(int playerMode);
    virtual void HandlerButtonPlay(bool /*retry*/) { LoadAndStartCurrentGameSave(0); }
    virtual void SelectLevel(int level) { StartLevel(level); }
    virtual void StartLevel(int level);
    virtual void StartPlayerDataLevel() = 0;
    /// `input` holds the game's level type.
    virtual void StartLevelDirty(const std::any& input) = 0;
    virtual void StartCurrentGameSave(int playMode);
    /// The common start of play, fresh or resumed.
    virtual void InitGame();
    virtual void OnStartANewGame();
    virtual void AfterInitGame();
    /// Boosters that were chosen before the level; `InvokeEquip` hands them to the game, once.
    virtual void Equip(std::vector<Product> products) { equip_ = std::move(products); }
    void InvokeEquip();

    // Playing

    BaseGameState baseGameState() const { return baseGameStateProperty.Value(); }
    void SetBaseGameState(BaseGameState state) { baseGameStateProperty.Set(state); }
    virtual bool IsOnPlaying() const { return baseGameState() == BaseGameState::Playing; }
    const std::vector<Ref<ToggleScript>>& OnPlayScreens() const { return binding.onPlayScreens; }

    virtual void StartInput(float delay);
    /// Also calls off a start that is still waiting for its delay.
    virtual void StopInput();
    virtual bool ValidInput() const;
    /// Between the start of input and its end, whether or not it is valid just now.
    bool IsInputRunning() const { return inputDisposable_.IsActive(); }
    bool DisableInput() const { return disableInput_; }
    void SetDisableInput(bool disable) { disableInput_ = disable; }
    /// For the game's own use.
    bool Stop() const { return stop_; }
    void SetStop(bool stop) { stop_ = stop; }
    virtual void UpdateActionTime() = 0;
    virtual bool IsNotOnAnyAction() const = 0;
    virtual void FreeAction() = 0;
    virtual void Combo();

    // Ending

    /// For the game to call after each move. True when the level ends by it.
    virtual bool CheckBoardWin(bool force = false);
    bool CheckBoardLose(bool force = false);
    virtual bool IsBoardWin() const = 0;
    virtual bool IsBoardLose() const = 0;
    virtual void QuitGameHandler();
    /// Takes the level away.
    virtual void Clear();
    void LevelUp();

    // Actions

    /// Raises `std::out_of_range` for a value that is no action.
    virtual void GameActionEventHandler(GameActionEvent action);
    virtual void ProductGameActionEventHandler(const ProductAction& product) = 0;
    virtual void HandlerButton(int key, const PointParameter& parameter) = 0;
    virtual void HandlerAction(GameActionEvent /*action*/) {}
    virtual void HandlerBuiltInAction(int key);
    virtual void CheckWon();
    virtual void HandlerPause();
    virtual void HandlerResume();
    virtual void HandlerQuit();
    /// `Retry`, unless this is the moment to ask for a rating first.
    virtual void HandlerGameActionRetry();
    virtual void Retry();
    virtual void ClearMovesThenRestartGame() = 0;
    virtual void HandlerNextGame();
    virtual void HandlerContinue();
    virtual void HandlerSurrender() { HandlerGameOver(); }
    virtual void HandlerUndo() { Undo(); }
    virtual void Undo() = 0;
    virtual void HandlerHint() {}
    virtual void HandlerRevive() {}
    virtual void SkipLevel() {}
    virtual void PrepareReadyToPlay() {}

    // The level's save

    /// Whether there is a stored level to resume.
    virtual bool LoadGameSave() = 0;
    virtual void SaveLevel() = 0;
    virtual void SaveCurrentGameSave() = 0;
    virtual void DeleteGameSave() = 0;
    virtual void SaveTemp() = 0;
    virtual void LoadTemp() = 0;
    virtual void AddSave() = 0;
    virtual void ClearMoves() = 0;
    virtual int GetGameSaveValue(int key) const = 0;
    virtual void UpdateGameSaveDisplay() = 0;
    virtual std::vector<int> GetGameSaveDisplayPropertyRemap() const = 0;
    /// Raises `std::out_of_range` for a key that is not in `GameSaveDisplayRemap`.
    virtual Reactive<int>& GetGameSaveProperty(int key);
    /// The day's record too.
    void SavePlayerData();

    // Tutorial

    virtual Orvik::IActiveTutorialComponents* IActiveTutorialComponents() const { return nullptr; }
    virtual bool IsInTutorial() const { return false; }
    /// Enters the player's current step. True when the tutorial takes over the board.
    virtual bool InitTut();
    bool NextTut(int add, const std::vector<ParameterTutorialMiniAction>& actions);
    virtual bool ForceInitTut(int step);
    virtual void StopTut(int indexWhenStop);
    virtual void SkipTutorial(int index, int amount);
    virtual void OnSkipTutorial();
    virtual void Handler(const ParameterTutorialMiniAction& /*action*/) {}
    virtual ValidEnum CheckValidTutorialButton(int /*tutorialButtonEnum*/) { return ValidEnum::NotValid; }

    // Screens and places

    /// Pauses the game under the popup of that class. Null, with the game not paused, when the popup does not come.
    Ref<BasePopup> PauseUnderPopup(std::string_view className, int popupLevel = 0);
    /// The game's own popups and screens, which come before the framework's.
    virtual Ref<BasePopup> GetPopup(int /*popupEnum*/) { return nullptr; }
    virtual Ref<BaseScreen> GetScreen(int /*screenEnum*/) { return nullptr; }
    virtual bool CheckShowNavigationDialog() { return false; }
    virtual bool CheckNavigation(int /*nav*/, bool /*skipScreenCheck*/) { return false; }
    virtual Vec3 GetPos(const Point& point) const;
    virtual Vec3 GetWorldPos(int /*location*/) const { return Vec3(0); }
    virtual Ref<Node> GetGameLocationEnum(int /*location*/) const { return nullptr; }

    // Ads, shop and rewards

    virtual bool IsValidToShowAds();
    void CheckShowBannerAds();
    virtual bool CustomNoAds() const { return false; }
    void HandlerRestoreNoAds(bool noAds);
    const std::shared_ptr<Orvik::ShopItem>& ShopItem() const { return shopItem_; }
    /// The item is paid for only if its use succeeds.
    virtual void StartUseShopItem(std::shared_ptr<Orvik::ShopItem> item) { shopItem_ = std::move(item); }
    virtual void ClearUseShopItem(bool success);
    virtual bool IsShopItemValidToShow(int key) const;
    virtual bool IsOfferOkayToShow(int /*key*/) const { return false; }
    virtual bool GetCustomCondition(int customGameCondition) const = 0;
    virtual std::optional<Product> GetCustomProduct(const Product& reward) const = 0;
    virtual int GetUnlockEquipUnlockState(int /*unlockEquipDataEnum*/, int /*itemIndex*/) const { return 0; }
    /// An empty `action` leads to the shop.
    virtual void HandlerShowNotEnough(Quantity currency, Action action = {});
    virtual void HandlerShowNotEnoughMessageOnly(Quantity currency);
    virtual std::string NotEnoughMessage(Quantity currency);
    bool IsEnergyMax() const;
    void ResetEnergyCountDown(bool save);
    virtual void ClaimEventItem(int eventType, int eventKey, int intAmount);
    virtual void OnLoadedEventDay(int eventType, int eventKey);
    /// Null in a game without a builder.
    Ref<Orvik::BuilderRoot> BuilderRoot() const { return builderRoot; }
    void AddStock(int i, int value);
    virtual bool GcCheck(int /*key*/, BaseCheckScript& /*script*/, const std::any& /*parameter*/) { return false; }

    // Names and analytics

    virtual std::vector<BuiltInEnumType> initLogTypes() const;
    std::vector<BuiltInEnumTypeValueList> GetEnumValueLists() const;
    virtual std::string GetLogName(const Product& product) const;
    virtual std::string GetQuantityName(const Product& product) const;
    /// The name that the player sees.
    virtual std::string GetQuantityName(Quantity currency);
    /// Nothing for a key that is no daily quest.
    virtual std::optional<InGameNotification> GetQuestNotification(int key);
    virtual void CheckLogVirtualCurrency(const Trade& trade);
    void LogUseBooster(const std::string& name);

    // Members by name, for bindings: a field of the controller's actual type, or a registered getter of a
    // reactive value. Null when there is none; `CastError` when it holds something else.

    template <class T>
    T* GetRootViewProperty(std::string_view propertyName) {
        const Value self = ValueOfObject(*this);
        const std::optional<std::any> result = self.Call(propertyName);
        if (!result) return ReflectionExtension::Cast<T>(self.Field(propertyName));
        if (T* const* property = std::any_cast<T*>(&*result)) return *property;
        throw CastError(fmt::format("{} is not of the wanted type", propertyName));
    }
    virtual Reactive<int>* GetRootViewProperty(std::string_view propertyName);
    virtual Reactive<float>* GetRootViewPropertyFloat(std::string_view propertyName);
    int GetIntCurrentGameSetting(std::string_view pName) const;
    std::optional<std::vector<int>> GetIntArrayCurrentGameSetting(std::string_view pName) const;

    // What the framework tells the game

    virtual void OnRemoteConfigFetched(bool /*complete*/) {}
    virtual void LoadRemoteConfig() {}
    virtual void UpdateUserProperty() {}
    virtual void OnPlaySound(int sound);
    virtual void OnSubscriptionActivate(int /*subscriptionKey*/) {}
    virtual void OnShopStockFilled(const ShopPrice& /*price*/) {}
    virtual void OnDailyDataCustomPropertyCreated(std::vector<Reactive<int>>& /*customPropertyList*/) {}
    virtual void HandlerTimeTick() {}

    // Hooks for the test tools

    void LogCustom() override;
    virtual void LogCustomForTesting() {}
    virtual void DialogTest(int /*testEnum*/, int /*value*/) {}
    void Check() {}

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnAppFocus(bool hasFocus) override;

    // Steps of the start-up
    virtual void HandlerWon();
    virtual void LoadOldDataToNewSystem() {}
    virtual void RegisterCurrentGame() = 0;
    /// Starts the energy refill.
    virtual void RegisterBoard();
    virtual void CalculateSessionData() {}
    virtual void OnNewDailyData();
    virtual void HandlePointParameterCallBack(const PointParameter& /*value*/) {}

    // Steps of a level's start
    virtual void ProcessTutorialStep();
    virtual void OnStartGame();
    virtual void PlayOnStartMusic();
    virtual void CheckShowPackAfterInitGame(int levelInt);
    /// Runs `start` after `delay` scaled seconds, and never before the next frame. The old board is abandoned first, so
    /// only the latest start counts.
    void ScheduleStart(float delay, Action start);
    /// Until the next start of play, the board takes no input and can be neither won nor lost. What was still to come
    /// of its start or its end is called off.
    void AbandonBoard();

    /// Called on the frames in which input is valid and the pointer goes down, is held or goes up.
    virtual void OnInputUpdate() = 0;
    virtual void PlayComboSound(int combo);

    // Steps of a level's end
    virtual void SetBoardFinish(bool /*winLose*/) {}
    virtual Routine IeFinishingWin();
    virtual std::vector<int> GetFinishGameParameter() const { return {}; }
    virtual void HandlerWin();
    virtual void HandlerWinAfter();
    virtual void CalculateUpdateQuest();
    virtual void HandlerBoardLose();
    virtual Routine IeFinishingBoardLose();
    virtual std::vector<int> GetLoseGameParameter() const { return {}; }
    virtual void HandlerGameOver();
    virtual void HandlerGameOverAfter();
    virtual void GameEndHandler();

    /// The game's tuning, or the defaults when it has none.
    const Orvik::BaseCurrentGameSetting& Tuning() const;
    /// Saves the player's record with the change, and stops at level 0.
    static void SetPlayerLevel(int level);

    /// Null before the second start phase.
    Ref<AdsManager> adsManager_;

private:
    bool OpensInLevel();
    void RegisterDisplayProperty(std::vector<int> remap);
    void SetFrameRate() const;
    void LoadGameUi();
    void InputHandle();
    void RefillEnergy();
    void StopFinishing();
    bool IsBoardLive() const { return baseGameState() == BaseGameState::Playing && !boardAbandoned_; }
    void ShowPack(int key);
    bool BroadcastNotEnough(Quantity currency);

    Subscription inputDisposable_;
    Subscription pendingInput_;
    /// The routine that leads from a won or lost board to its popup.
    Subscription finishing_;
    SubscriptionGroup pendingSteps_;
    std::vector<Product> equip_;
    std::shared_ptr<Orvik::GameSetting> gameSetting_;
    std::shared_ptr<Orvik::InGameSetting> inGameSetting_;
    std::shared_ptr<Orvik::ShopItem> shopItem_;
    bool disableInput_ = false;
    bool boardAbandoned_ = false;
    bool stop_ = false;
    bool rateUsShowed_ = false;

    ENGINE_TYPE(BaseGameController, BaseFrameworkView,
                (setting, autoStart, cam, builderRoot, customDailyDataSetting, gameState, binding, eventBinding,
                 BoardBusy, musicOnStartGame, musicOnGameEnd, CustomDisplayProperty, baseGameStateProperty))
};

}  // namespace Orvik

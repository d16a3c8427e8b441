#pragma once

#include "core/pools/pool_collection.h"
#include "core/preferences/remote_prefs.h"
#include "game/flow/game_save_controller.h"
#include "game/rings/board/tower_view.h"
#include "game/rings/game_keys.h"
#include "game/rings/game_settings.h"
#include "game/rings/levels/level_database.h"

namespace Orvik {
class LocalizeTextMesh;
}

namespace Brannoc {

class CameraSetup;
class GameTutorial;

/// The ring game. It turns taps into pours, carries out the boosters, and starts and finishes levels.
///
/// The bodies are in `game_controller*.cpp`, one file for each concern.
class GameController : public GameSaveController<BoardState, Level, CustomGameSave> {
public:
    /// Every tube comes from the first pool.
    PoolCollection<TowerView> towers;
    Ref<CameraSetup> cameraSetup;
    /// Lets a ring be poured onto any colour.
    Reactive<bool> hintEnable;
    Ref<LocalizeTextMesh> tutorialInstructionText;
    /// Its first child is a `SwayoOnEnable`.
    Ref<Node> hand;
    std::shared_ptr<CurrentGameSetting> currentGameSetting;
    std::shared_ptr<LevelDatabase> levelDatabase;
    Brannoc::TimeSetting timeSetting;
    Ref<GameTutorial> gameTutorial;
    /// The levels, from 1, whose start is an analytics event of its own.
    PlayerPrefRemoteArrayInt logLevelStart{"log_level_start_array", {1, 4, 6, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};

    // Without effect.
    Ref<Node> indicateClick;
    bool useRemoteConfig = true;
    std::vector<bool> explodeSoundCheck;

    // What the game is

    int Level() const override { return PlayerData().CurrentLevel(); }
    std::string NameSpace() const override { return "Brannoc"; }
    Orvik::BaseCurrentGameSetting* BaseCurrentGameSetting() const override { return currentGameSetting.get(); }
    const Brannoc::TimeSetting& TimeSetting() const { return timeSetting; }
    const Orvik::BaseLevelDatabase<Brannoc::Level>& BaseLevelDatabase() const override;
    /// Never a remote level.
    Brannoc::Level GetLevel(int i) const override { return BaseLevelDatabase().GetLevel(i); }
    Orvik::IActiveTutorialComponents* IActiveTutorialComponents() const override;

    // The board

    /// In slot order.
    std::vector<Ref<TowerView>> Tubes() const { return towers.GetActives(); }
    /// The tube whose top ring is raised; null when there is none.
    Ref<TowerView> Selection() const { return current_; }
    bool AnyRingMoving() const;
    /// The board is at rest and would take a tap.
    bool IsReady() const { return IsInputRunning() && ValidInput() && !AnyRingMoving(); }
    /// The middle of a tube's touch box on the screen.
    Vec2 ScreenPointOf(const TowerView& tube) const;
    BoardState GetState() const override;
    bool IsBoardWin() const override;
    bool IsBoardLose() const override { return false; }
    bool IsNotOnAnyAction() const override { return true; }
    void FreeAction() override {}
    /// Told of each pour that only `hintEnable` allowed.
    void RemoveHint(int i);

    // Moves and boosters

    using GameSaveController::AddSave;
    void AddSave() override;
    /// The caller has spent an undo, and gets it back when nothing is undone.
    void Undo() override;
    bool DoUndo();
    /// 1 while there is a move to undo, else 0.
    Reactive<int>& ValidToUndo() { return validToUndo_; }
    void ProductGameActionEventHandler(const ProductAction& product) override;

    // Starting and ending

    void StartCurrentGameSave(int playMode) override;
    void InitGame() override;
    void OnStartANewGame() override;
    void ClearMovesThenRestartGame() override;
    void TriggerWinFx();

    /// Teaches the first two levels. `current` was the selection when `tube` was tapped; after a rebuild of the board
    /// both are null.
    void CheckTut(const Ref<TowerView>& current, const Ref<TowerView>& tube);

    // What the framework asks. A key that the game does not know raises `std::out_of_range`.

    bool GetCustomCondition(int customGameCondition) const override;
    std::optional<Product> GetCustomProduct(const Product& /*reward*/) const override { return Product::Free(); }
    bool IsOfferOkayToShow(int key) const override;
    void HandlerButton(int key, const PointParameter& parameter) override;
    std::string GetLogName(const Product& product) const override;
    using GameSaveController::GetQuantityName;
    std::string GetQuantityName(const Product& product) const override;
    bool CheckNavigation(int nav, bool skipScreenCheck) override;
    bool CheckShowNavigationDialog() override;
    std::vector<int> GetGameSaveDisplayPropertyRemap() const override { return {}; }
    void OnDailyDataCustomPropertyCreated(std::vector<Reactive<int>>& customPropertyList) override;

    /// A hook for the test tools.
    void Test();

protected:
    void Register() override;
    void RegisterBoard() override;
    void RegisterCurrentGame() override;
    void OnKernelLoadedBoard() override {}
    void Clear() override;
    void OnInputUpdate() override;
    void HandlerWin() override;
    /// The win popup comes later, after the fireworks.
    void HandlerWinAfter() override {}

    Brannoc::CustomGameSave CreateNewGameSave() const override { return {}; }
    bool IsLevelValid(const Brannoc::Level& level) const override;
    bool IsGameSaveValid(const GameSave<BoardState>& save, const Brannoc::Level& level) const override;
    BoardState CreateStateFromLevel(const Brannoc::Level& level) const override;
    void SetupState(const BoardState& state) override;
    std::vector<int> GameSaveKeyClear() const override { return {KeyOf(GameSaveKey::UseBoosterCount)}; }

private:
    /// The indexes of the two levels that teach the game.
    static constexpr int kPourLesson = 0;
    static constexpr int kHintLesson = 1;

    enum class PourLessonStep { PickUp, PutDown, Done };

    int SaveValue(GameSaveKey key) const { return GetGameSaveValue(KeyOf(key)); }
    void StoreSaveValue(GameSaveKey key, int value);
    bool HasExtraTube() const { return SaveValue(GameSaveKey::MoreTubeAdded) == 1; }
    bool IsPastLessons() const { return Level() > kHintLesson; }

    void PlaceTube(int slot, const ArrayInt& rings, bool first);
    Routine WinIfSolved();
    Ref<TowerView> TubeUnderPointer() const;
    void TapTube(const Ref<TowerView>& tube);
    void Select(const Ref<TowerView>& tube);
    void Deselect();

    void RefreshValidToUndo();
    void CountBooster(const std::string& name);
    void AddUndos(int amount);
    void AddMoreTube();

    void BeginPlay();
    void ShowWinPopup();
    void LogMilestone() const;
    void LogEnd(bool success) const;

    bool LessonAllows(const Ref<TowerView>& tube) const;
    void TeachPouring(const Ref<TowerView>& current, const Ref<TowerView>& tube);
    void TeachHints(const Ref<TowerView>& tube);
    void GlideHand(const TowerView& tube);

    Ref<TowerView> current_;
    PourLessonStep tutorialStep_ = PourLessonStep::PickUp;
    bool firstSetup_ = false;
    Reactive<int> validToUndo_;

    ENGINE_TYPE(GameController, GameSaveController,
                (towers, cameraSetup, hintEnable, tutorialInstructionText, hand, indicateClick, useRemoteConfig,
                 currentGameSetting, levelDatabase, timeSetting, gameTutorial, explodeSoundCheck, logLevelStart))
};

}  // namespace Brannoc

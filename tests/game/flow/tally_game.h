#pragma once

#include "core/events/subject_controller.h"
#include "core/utilities/game_record_bases.h"
#include "foundation/records/base_level.h"
#include "game/flow/game_save_controller.h"
#include "support/framework/framework_test.h"

/// The smallest game on the controller chain: each tap counts one, and the level is won at its goal.
namespace Tally {

using namespace Orvik;

ENGINE_ENUM(GameSaveKey, Boosters, Unlocked);
ENGINE_ENUM(SoundEnum, None, Tick = 102);

struct TallyState : BaseBoardState {
    int count = 0;

    ENGINE_TYPE(TallyState, BaseBoardState, (count))
};

class TallyLevel : public BaseLevel {
public:
    int goal = 0;

    std::unique_ptr<BaseLevel> Clone() const override { return std::make_unique<TallyLevel>(*this); }
    bool IsNotValid() const override { return goal <= 0; }

    ENGINE_TYPE(TallyLevel, BaseLevel, (goal))
};

struct TallyRecord : BaseCustomGameSave {
    int best = 0;

    void Validate() { best = std::max(best, 1); }

    ENGINE_TYPE(TallyRecord, BaseCustomGameSave, (best))
};

class TallyController : public GameSaveController<TallyState, TallyLevel, TallyRecord> {
public:
    static constexpr int kLevels = 8;
    static constexpr int kGoal = 10;

    int count = 0;
    int starts = 0;
    bool hintLit = false;
    std::vector<int> boosters;

    TallyController();

    void Move();

    int Level() const override { return PlayerData().CurrentLevel(); }
    std::string NameSpace() const override { return "Tally"; }
    Orvik::BaseCurrentGameSetting* BaseCurrentGameSetting() const override { return tuning_.get(); }
    const Orvik::BaseLevelDatabase<TallyLevel>& BaseLevelDatabase() const override { return levels_; }
    TallyState GetState() const override { return {{}, count}; }
    bool IsBoardWin() const override { return count >= kGoal; }
    bool IsBoardLose() const override { return count < 0; }
    void Undo() override { SetupState(*CurrentGameSave()->TakeOutLastState()); }
    void ProductGameActionEventHandler(const ProductAction& product) override { boosters.push_back(product.index); }

    bool IsNotOnAnyAction() const override { return true; }
    void FreeAction() override {}
    void HandlerButton(int, const PointParameter&) override {}
    bool GetCustomCondition(int) const override { return true; }
    std::optional<Product> GetCustomProduct(const Product&) const override { return std::nullopt; }

protected:
    void OnInputUpdate() override;
    void LoadState(const TallyState& state) override;
    void SetupState(const TallyState& state) override { count = state.count; }
    bool IsGameSaveValid(const GameSave<TallyState>& save, const TallyLevel& level) const override;
    std::vector<int> GameSaveKeyClear() const override { return {static_cast<int>(GameSaveKey::Boosters)}; }
    void OnHintIdleChanged(bool isOn) override { hintLit = isOn; }
    TallyState CreateStateFromLevel(const TallyLevel&) const override { return {}; }
    TallyRecord CreateNewGameSave() const override { return {}; }
    void RegisterCurrentGame() override {}
    void OnKernelLoadedBoard() override {}

private:
    std::shared_ptr<Orvik::BaseCurrentGameSetting> tuning_ = std::make_shared<Orvik::BaseCurrentGameSetting>();
    Orvik::BaseLevelDatabase<TallyLevel> levels_;

    ENGINE_TYPE(TallyController, GameSaveController, ())
};

/// Boots that game, past its tutorial, with a pause, a rate and a win popup.
class TallyTest : public FrameworkTest {
protected:
    TallyTest();

    /// Boots, and leaves the loading screen as the app does.
    void Open();
    /// The same, and runs on until the board takes taps.
    void Play();
    /// Lets the frame's writes reach the disk, kills the app and plays again.
    void KillAndPlay();
    void TapBoard(int times = 1);

    static TallyController& Game() { return *Find<TallyController>(); }
    static void Post(GameActionEvent action) { SubjectController::OnNext(action); }
    /// Empty while there is none.
    static std::string TopPopup();
    static bool IsFrozen();
};

}  // namespace Tally

#pragma once

#include "game/flow/base_game_controller_navi.h"
#include "game/flow/game_save.h"

namespace Orvik {

/// All of `GameSaveController` that does not depend on the game's types: when the running level and its save are
/// written, read, trusted and started.
///
/// While no save is current, whatever would read or change it does nothing.
class BaseGameSaveController : public BaseGameControllerNavi {
public:
    /// No move is recorded and no stored level is resumed.
    bool disableSaveGame = false;
    bool ignoreRemoteLevel = false;

    /// The preferences that hold the running level and its save.
    static std::string LevelKey();
    static std::string GameKey();
    /// The game's enumeration `GameSaveKey`, whose values run from 0 without gaps. Null, and logged, when it has none.
    const TypeInfo* GameSaveKeyType() const;

    void StartCurrentGameSave(int playMode) override;
    /// Back to the level's first board, without a new start of play. A level that has been won stays won.
    void ClearMovesThenRestartGame() override;
    void HandlerContinue() override;

    /// A stored save that was won moves the player on. One that cannot be trusted restarts its level, and a stored
    /// level that cannot be trusted is dropped.
    bool LoadGameSave() override;
    void SaveLevel() override;
    void SaveCurrentGameSave() override;
    void DeleteGameSave() override;
    void SaveTemp() override;
    void LoadTemp() override {}

    int GetGameSaveValue(int key) const override;
    void UpdateGameSaveDisplay() override;
    std::vector<int> GetGameSaveDisplayPropertyRemap() const override;

    virtual std::string CustomGameSaveFileName() const { return "CurrentGameData.json"; }
    virtual std::string CustomGameSaveFilePath() const;
    virtual void DeleteCustomGameSave();
    virtual void SaveCustomGameSave(bool reload);

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void SetBoardFinish(bool winLose) override;
    void HandlerWin() override;

    virtual void OnKernelLoadedBoard() = 0;
    virtual bool ReadyToAddSave() const { return !IsInTutorial(); }
    /// The keys that a restart sets to 0.
    virtual std::vector<int> GameSaveKeyClear() const { return {}; }
    virtual void AfterLoadState();
    virtual bool CheckGameSaveWon();
    virtual void ValidateGameWon() {}

    static void NotifyCustomGameCondition();

private:
    template <class, class, class>
    friend class GameSaveController;

    // The game's records, as the template holds them. The first two are empty while there is none.
    virtual Value LevelRecord() const = 0;
    virtual Value SaveRecord() const = 0;
    virtual Value CustomRecord() const = 0;
    /// Each makes what it reads current. `ReadLevel` is false unless that can be played.
    virtual bool ReadLevel(std::string_view json) = 0;
    virtual void ReadSave(std::string_view json) = 0;
    virtual bool IsCurrentSaveValid() const = 0;
    virtual void StartNewSave() = 0;
    virtual void LoadLastState() = 0;
    virtual void SetupLastState() = 0;

    BaseGameSave* CurrentSave() const;
    bool IsWellFormed(const BaseGameSave& save, int stateCount) const;
    void StartCurrentLevel(int playMode);
    void StartPlay();
    void ArmFirstPlayEvent();
    bool AcceptsMove() const;
    static void AnnounceMove();
    void MarkWon();
    void FinishRestart();

    mutable const TypeInfo* gameSaveKeyType_ = nullptr;

    ENGINE_TYPE(BaseGameSaveController, BaseGameControllerNavi, (disableSaveGame, ignoreRemoteLevel))
};

}  // namespace Orvik

#pragma once

#include "core/saves/reactive_player_data.h"
#include "engine/storage/save_files.h"
#include "game/flow/base_game_save_controller.h"
#include "game/flow/level_databases.h"

namespace Orvik {

/// The controller of a game whose level survives closing the app, with a history of boards for undo.
///
/// `T` is the game's board state, `T2` its level (a `BaseLevel`) and `T3` its custom save, which has a `Validate()`.
/// All three are described records that can be copied.
template <class T, class T2, class T3>
class GameSaveController : public BaseGameSaveController {
public:
    /// Both are there from a level's start until `DeleteGameSave`.
    const std::optional<T2>& CurrentLevel() const { return currentLevel_; }
    std::optional<GameSave<T>>& CurrentGameSave() { return currentGameSave_; }
    const std::optional<GameSave<T>>& CurrentGameSave() const { return currentGameSave_; }
    const std::optional<GameSave<T>>& DeletedCurrentGameSave() const { return deletedCurrentGameSave_; }
    const std::optional<T>& LastSaveState() const { return lastSaveState_; }
    T3& CustomGameSave() { return customGameSave_; }

    virtual const Orvik::BaseLevelDatabase<T2>& BaseLevelDatabase() const = 0;

    virtual T2 GetLevel(int i) const {
        std::optional<T2> replacement = ignoreRemoteLevel ? std::nullopt : remoteLevelDatabase_.GetReplaceLevel(i);
        return replacement && IsLevelValid(*replacement) ? *std::move(replacement) : BaseLevelDatabase().GetLevel(i);
    }

    void OnRemoteConfigFetched(bool /*complete*/) override {
        remoteLevelDatabase_ = {};
        remoteLevelDatabase_.LoadRemote();
    }

    using BaseGameSaveController::StartLevel;
    virtual void StartLevel(T2 input, int playMode) {
        currentLevel_ = std::move(input);
        StartCurrentLevel(playMode);
    }

    void StartPlayerDataLevel() override {
        StartLevel(GetLevel(PlayerData().CurrentLevel()), 0);
        ArmFirstPlayEvent();
    }

    void StartLevelDirty(const std::any& input) override {
        currentLevel_ = LevelIn(input);
        std::optional<GameSave<T>> save = CreateGameSaveFromInputDirty(input);
        if (!save) return Log::Error("input not valid");
        OverrideGameSave(*std::move(save), true);
    }

    void OverrideGameSave(GameSave<T> gameSave, bool start) {
        currentGameSave_ = std::move(gameSave);
        if (start) StartCurrentGameSave(0);
    }

    void AddSave() override { AddSave(GetState()); }
    void AddSave(T state) {
        if (!AcceptsMove()) return;
        lastSaveState_ = state;
        currentGameSave_->AddState(std::move(state));
        AnnounceMove();
    }

    /// Changes the history alone, and not the board.
    void ClearMoves() override {
        if (!currentGameSave_) return;
        if (!currentLevel_) return currentGameSave_->ClearMoves();
        currentGameSave_->ClearMoves(CreateStateFromLevel(*currentLevel_));
    }

    void DeleteGameSave() override {
        currentLevel_.reset();
        if (currentGameSave_) deletedCurrentGameSave_ = std::exchange(currentGameSave_, std::nullopt);
        BaseGameSaveController::DeleteGameSave();
    }

    /// The board as it is now.
    virtual T GetState() const = 0;
    virtual void LoadState(const T& /*state*/) { NotifyCustomGameCondition(); }

protected:
    void Register() override {
        BaseGameSaveController::Register();
        LoadCustomGameSave(CreateNewGameSave());
    }

    virtual T3 CreateNewGameSave() const = 0;
    virtual void LoadCustomGameSave(T3 whenNew) {
        customGameSave_ = SaveFiles::Load<T3>(CustomGameSaveFileName()).value_or(std::move(whenNew));
        customGameSave_.Validate();
    }

    /// Whether a level that was stored, or came from outside, can be played.
    virtual bool IsLevelValid(const T2& level) const { return !level.IsNotValid(); }
    /// Whether a stored save belongs to a valid level. Its keys and the length of its history have been checked.
    virtual bool IsGameSaveValid(const GameSave<T>& /*save*/, const T2& /*level*/) const { return true; }

    virtual T CreateStateFromLevel(const T2& level) const = 0;
    /// Presets the values of a new save.
    virtual void SetDefaultGameSaveKey(GameSave<T>& /*save*/) {}
    virtual GameSave<T> CreateGameSaveFromCurrentLevel() { return CreateGameSaveFromLevel(Require(currentLevel_)); }
    virtual std::optional<GameSave<T>> CreateGameSaveFromInputDirty(const std::any& input) {
        return CreateGameSaveFromLevel(LevelIn(input));
    }
    virtual GameSave<T> CreateGameSaveFromLevel(const T2& level) {
        GameSave<T> save(Require(GameSaveKeyType(), "the game has no GameSaveKey"), setting.maxSaveState);
        SetDefaultGameSaveKey(save);
        save.AddState(CreateStateFromLevel(level));
        return save;
    }

    /// Lays the board out.
    virtual void SetupState(const T& /*state*/) {}
    /// A copy of the newest state, which stays good whatever happens to the history.
    std::optional<T> LastState() const {
        const T* state = currentGameSave_ ? currentGameSave_->GetLastState() : nullptr;
        return state ? std::optional<T>(*state) : std::nullopt;
    }

private:
    static const T2& LevelIn(const std::any& input) {
        if (const T2* level = std::any_cast<T2>(&input)) return *level;
        throw CastError("the input is not a level of this game");
    }

    Value LevelRecord() const final { return currentLevel_ ? ValueOf(*currentLevel_) : Value(); }
    Value SaveRecord() const final { return currentGameSave_ ? ValueOf(*currentGameSave_) : Value(); }
    Value CustomRecord() const final { return ValueOf(customGameSave_); }

    bool ReadLevel(std::string_view json) final {
        currentLevel_ = FromJson<T2>(json);
        return currentLevel_ && IsLevelValid(*currentLevel_);
    }
    void ReadSave(std::string_view json) final { currentGameSave_ = FromJson<GameSave<T>>(json); }
    bool IsCurrentSaveValid() const final {
        return currentGameSave_ && IsWellFormed(*currentGameSave_, currentGameSave_->Count()) &&
               IsGameSaveValid(*currentGameSave_, Require(currentLevel_));
    }
    void StartNewSave() final { currentGameSave_ = CreateGameSaveFromCurrentLevel(); }
    void LoadLastState() final {
        if (const std::optional<T> state = LastState()) LoadState(*state);
    }
    void SetupLastState() final {
        if (const std::optional<T> state = LastState()) SetupState(*state);
    }

    std::optional<T2> currentLevel_;
    std::optional<GameSave<T>> currentGameSave_;
    std::optional<GameSave<T>> deletedCurrentGameSave_;
    std::optional<T> lastSaveState_;
    RemoteLevelDatabase<T2> remoteLevelDatabase_;
    T3 customGameSave_;

    ENGINE_TEMPLATE_TYPE(GameSaveController, BaseGameSaveController, ())
};

}  // namespace Orvik

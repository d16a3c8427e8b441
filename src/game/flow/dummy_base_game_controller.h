/*
 * Meets the controller's interface with fixed answers and empty actions. Loading reports success
 * without reading anything, the board is neither won nor lost, and saving, undo and input do
 * nothing. Callers can therefore run their usual sequence without asking whether there is a game
 * behind it.
 */
#pragma once

#include "game/flow/base_game_controller.h"

namespace Orvik {

/// A controller without a game, for scenes that only need one to be there.
class DummyBaseGameController : public BaseGameController {
public:
    std::vector<Reactive<int>> gameSaveProperty;

    int Level() const override;
    std::string NameSpace() const override { return "Orvik"; }
    // Null, as there is no tuning asset here; whoever reads the tuning through this has to allow
    // for that.
    Orvik::BaseCurrentGameSetting* BaseCurrentGameSetting() const override { return nullptr; }
    void StartCurrentGameSave(int playMode) override;
    // The key is itself the position in the display list and does not go through the remap, whose
    // entries are all -999 here. It must lie within the list.
    Reactive<int>& GetGameSaveProperty(int key) override { return GameSaveDisplayProperty.at(key); }
    std::vector<int> GetGameSaveDisplayPropertyRemap() const override;
    int GetGameSaveValue(int /*key*/) const override { return 0; }
    bool LoadGameSave() override { return true; }
    bool IsBoardWin() const override { return false; }
    bool IsBoardLose() const override { return false; }
    bool IsNotOnAnyAction() const override { return false; }
    // Every custom condition counts as met, whatever its key.
    bool GetCustomCondition(int /*customGameCondition*/) const override { return true; }
    std::optional<Product> GetCustomProduct(const Product& /*reward*/) const override { return std::nullopt; }

    void SaveTemp() override {}
    void LoadTemp() override {}
    void ClearMovesThenRestartGame() override {}
    void StartPlayerDataLevel() override {}
    void StartLevelDirty(const std::any& /*input*/) override {}
    void FreeAction() override {}
    void Undo() override {}
    void UpdateActionTime() override {}
    void SaveLevel() override {}
    void SaveCurrentGameSave() override {}
    void DeleteGameSave() override {}
    void UpdateGameSaveDisplay() override {}
    void AddSave() override {}
    void ClearMoves() override {}
    void ProductGameActionEventHandler(const ProductAction& /*product*/) override {}
    void HandlerButton(int /*key*/, const PointParameter& /*parameter*/) override {}

protected:
    void RegisterCurrentGame() override;
    void OnInputUpdate() override {}

    ENGINE_TYPE(DummyBaseGameController, BaseGameController, (gameSaveProperty))
};

}  // namespace Orvik

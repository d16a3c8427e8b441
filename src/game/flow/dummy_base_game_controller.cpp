/*
 * Gives a scene a controller with little behind it: the level comes from the player data, and
 * starting a game goes straight on to `InitGame`.
 */
#include "game/flow/dummy_base_game_controller.h"

#include "core/saves/reactive_player_data.h"

namespace Orvik {
namespace {

constexpr int kSaveProperties = 10;
constexpr int kDisplayProperties = 11;
constexpr int kNoKey = -999;

}  // namespace

ENGINE_REGISTER(DummyBaseGameController);

int DummyBaseGameController::Level() const { return PlayerData().CurrentLevel(); }

void DummyBaseGameController::RegisterCurrentGame() {
    // A list that already has entries keeps its size; only an empty one is given ten.
    if (gameSaveProperty.empty()) gameSaveProperty.resize(kSaveProperties);
}

void DummyBaseGameController::StartCurrentGameSave(int playMode) {
    BaseGameController::StartCurrentGameSave(playMode);
    InitGame();
}

std::vector<int> DummyBaseGameController::GetGameSaveDisplayPropertyRemap() const {
    return std::vector<int>(kDisplayProperties, kNoKey);
}

}  // namespace Orvik

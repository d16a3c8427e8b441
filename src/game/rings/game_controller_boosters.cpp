// The history of moves, undo and the extra tube.

#include "core/events/subject_controller.h"
#include "game/rings/board/camera_setup.h"
#include "game/rings/game_controller.h"
#include "sdk/analytics/records/level_logs.h"

namespace Brannoc {
namespace {

void GiveUndo() {
    Reactive<int>& stock = BaseFrameworkView::PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::Undo));
    stock.Set(stock.Value() + 1);
}

}  // namespace

void GameController::AddSave() {
    GameSaveController::AddSave();
    RefreshValidToUndo();
}

void GameController::RefreshValidToUndo() {
    validToUndo_.Set(CurrentGameSave() && CurrentGameSave()->Count() > 1 ? 1 : 0);
}

void GameController::Undo() {
    if (!DoUndo()) {
        GiveUndo();
        return PlayerData().Save();
    }
    CountBooster("add_undo");
    RefreshValidToUndo();
}

bool GameController::DoUndo() {
    if (AnyRingMoving()) {
        SubjectController::MessageBroadcastingEvent().Publish({0, "waiting for tubes finished"});
        return false;
    }
    // Input runs only while the tubes on show are those of the current save.
    if (!IsInputRunning() || !CurrentGameSave() || !CurrentGameSave()->TakeOutLastState()) return false;
    SetupState(*LastState());
    PlayerData().Save();
    return true;
}

void GameController::CountBooster(const std::string& name) {
    Vostrel::VostrelLogUseBooster record;
    record.name = name;
    record.level = PlayerData().DisplayCurrentLevel();
    record.mode = PlayModeName();
    record.Post();
    StoreSaveValue(GameSaveKey::UseBoosterCount, SaveValue(GameSaveKey::UseBoosterCount) + 1);
}

void GameController::ProductGameActionEventHandler(const ProductAction& product) {
    switch (static_cast<ProductGameAction>(product.index)) {
        case ProductGameAction::AddUndo: return AddUndos(product.amount);
        case ProductGameAction::AddMoreTube: return AddMoreTube();
        case ProductGameAction::AddHint: return;
    }
    throw std::out_of_range(fmt::format("the game has no action {}", product.index));
}

/// One at a time, so that each can be seen flying to the button. Each is saved as it comes: an undo that has been
/// given is the player's, whenever the app dies.
void GameController::AddUndos(int amount) {
    for (int i = 0; i < amount; ++i) {
        After(timeSetting.intervalAddUndo * static_cast<float>(i), [] {
            GiveUndo();
            SubjectController::OnPointParameterCallBack().Publish({Point(0, 0), KeyOf(GlobalEffectEnum::AddUndo)});
            PlayerData().Save();
        });
    }
}

void GameController::AddMoreTube() {
    if (!CurrentGameSave() || HasExtraTube()) return;
    CountBooster("more_tube");
    StoreSaveValue(GameSaveKey::MoreTubeAdded, 1);

    const std::vector<ArrayInt> tubes = Require(CurrentGameSave()->FirstState()).inputs;
    cameraSetup->Setup(Count(tubes));
    PlaceTube(Count(tubes) - 1, tubes.back(), false);
    for (const Ref<TowerView>& tube : Tubes()) tube->UpdatePos();
    NotifyCustomGameCondition();
}

}  // namespace Brannoc

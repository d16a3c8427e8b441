// The tubes: laying them out, and what a tap on one does.

#include "core/events/subject_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/scene/picking.h"
#include "game/rings/board/camera_setup.h"
#include "game/rings/game_controller.h"
#include "game/rings/rules/board_rules.h"
#include "ui/screens/screen_root.h"

namespace Brannoc {

BoardState GameController::CreateStateFromLevel(const Brannoc::Level& level) const {
    BoardState state;
    state.inputs = level.inputs;
    return state;
}

// Reads the rings back from the tubes on show. While the extra tube is hidden an empty one is
// appended, so the state keeps the level's count: 4 tubes on show give 5 inputs.
BoardState GameController::GetState() const {
    BoardState state;
    for (const Ref<TowerView>& tube : Tubes()) state.inputs.emplace_back(tube->GetValues());
    if (!HasExtraTube()) state.inputs.push_back(ArrayInt::EmptyTube());
    return state;
}

void GameController::SetupState(const BoardState& state) {
    // The selection is dropped before the tubes go back to the pool, or it would point at a tube
    // that is no longer on the board.
    current_ = nullptr;
    towers.ReturnAll();
    // The last input is the extra tube and is left out until the booster adds it: 5 inputs show 4
    // tubes, or 5 with the booster.
    const int shown = Count(state.inputs) - (HasExtraTube() ? 0 : 1);
    cameraSetup->Setup(shown);
    for (int slot = 0; slot < shown; ++slot) PlaceTube(slot, state.inputs[slot], firstSetup_);
    // Comes after the tubes are placed, since the first lesson looks them up by slot to position
    // the hand.
    CheckTut(nullptr, nullptr);
    firstSetup_ = false;
    if (IsBoardWin()) SubjectController::AddToGameDisposable(StartWorldRoutine(WinIfSolved()));
}

void GameController::PlaceTube(int slot, const ArrayInt& rings, bool first) {
    const Ref<TowerView> tube = towers.Rent(0);
    tube->SetParent(cameraSetup->items.at(slot));
    tube->SetupWater(Rules::FromSlots(rings.values), first);
}

/// For a game that was left while the winning ring was in the air, so that no landing will ever report the win.
Routine GameController::WinIfSolved() {
    co_await NextFrame();
    co_await Until([] { return ScreenRoot().isPlayScreen && !ScreenRoot().IsInTransition(); });
    CheckBoardWin(false);
}

// Judges only the tubes on show. Once the save's `Won` value is no longer 0 the answer is false,
// even for a solved board.
bool GameController::IsBoardWin() const {
    Rules::Board board;
    for (const Ref<TowerView>& tube : Tubes()) board.push_back(tube->GetValues());
    return SaveValue(GameSaveKey::Won) == 0 && Rules::IsWon(board);
}

bool GameController::AnyRingMoving() const {
    return std::ranges::any_of(Tubes(), [](const Ref<TowerView>& tube) { return tube->AnyBusy(); });
}

void GameController::OnInputUpdate() {
    if (!Input::PointerPressed()) return;
    const Ref<TowerView> tube = TubeUnderPointer();
    // A tube that is moving or already complete ignores the tap, and so does one that the first
    // lesson does not allow.
    if (tube && LessonAllows(tube) && !tube->AnyBusy() && !tube->IsFullAndSameColor()) TapTube(tube);
}

Ref<TowerView> GameController::TubeUnderPointer() const {
    const Vec2 point(cam->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0)));
    return OrvikExtensions::RayCast<TowerView>(Vec3(point, 0));
}

Vec2 GameController::ScreenPointOf(const TowerView& tube) const {
    const Collider2D& box = *tube.hitCollider2D;
    // The box's offset is local to its node, so it is taken to world space before it is projected
    // onto the screen.
    return Vec2(cam->WorldToScreenPoint(box.GetNode().TransformPoint(Vec3(box.offset, 0))));
}

// With nothing raised, a tap raises the tube's ring. A second tap on the same tube lowers it, and
// a tap on another tube tries to pour. A refused pour lowers the old ring and raises the tapped
// tube's instead.
void GameController::TapTube(const Ref<TowerView>& tube) {
    if (!current_) {
        if (!tube->ReadyToStartFill()) return;
        CheckTut(nullptr, tube);
        Select(tube);
    } else if (tube == current_) {
        tube->TweenBack();
        Deselect();
    } else if (current_->TryToPour(*tube)) {
        // Must precede `Deselect`, which clears the `current_` that tells the lesson a pour was
        // made.
        CheckTut(current_, tube);
        Deselect();
        Play(SoundEnum::TubeFlying);
    } else {
        current_->TweenBack();
        Select(tube);
    }
}

void GameController::Select(const Ref<TowerView>& tube) {
    current_ = tube;
    tube->TweenUp();
    Play(SoundEnum::SelectTube);
}

void GameController::Deselect() {
    current_ = nullptr;
    for (const Ref<TowerView>& tube : Tubes()) tube->SetActiveHint(false);
}

void GameController::RemoveHint(int /*i*/) { Log::Error("RemoveHint"); }

}  // namespace Brannoc

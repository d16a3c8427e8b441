/*
 * Plays the game from outside through pointer input, one frame at a time through the callback
 * given to the constructor. ReachBoard is the gate between steps: it runs frames and dismisses
 * what is in the way until the board takes taps. Solve reads the board once, asks the solver for
 * all moves and taps them out, going through that gate before each tap.
 */
#include "autoplayer.h"

#include <chrono>

#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "engine/input/input.h"
#include "engine/services/overlay.h"
#include "engine/ui/inspect.h"
#include "game/rings/game_controller.h"
#include "game/rings/rules/solver.h"
#include "platform/headless/virtual_player.h"

namespace Brannoc::Bench {
namespace {

using Platform::VirtualPlayer::kFrame;

constexpr float kPatienceSeconds = 60;
/// How often a player looks for a button.
constexpr int kFramesPerLook = 12;
/// In the order of preference.
constexpr std::array kWaysOnward{"Accept", "Next", "Claim", "Close", "Ok", "Resume", "Play"};

bool TakesTaps() {
    const Ref<RootView> root = RootView::rootView();
    return root && !Overlay::Kind() && Autoplayer::Game().IsReady();
}

}  // namespace

GameController& Autoplayer::Game() { return *RootView::rootView()->gameController.As<GameController>(); }

void Autoplayer::Wait(float seconds) {
    // Rounded to whole frames, so the wait can differ from the request by up to half a frame.
    for (int left = RoundToInt(seconds / kFrame); left > 0; --left) runFrame_();
}

void Autoplayer::Tap(Vec2 point) {
    // Press and release are given a frame each, so the game sees them as two separate states.
    Input::FeedPointerDown(point);
    runFrame_();
    Input::FeedPointerUp(point);
    runFrame_();
}

bool Autoplayer::PressWayOnward() {
    const std::vector<Ui::Pressable> buttons = Ui::Pressables();
    // The names form the outer loop, so preference decides and not the order of the buttons: with
    // Close and Next both present, Next is tapped.
    for (const std::string_view name : kWaysOnward) {
        const auto button = std::ranges::find(buttons, name, &Ui::Pressable::name);
        if (button == buttons.end()) continue;
        Tap(button->point);
        return true;
    }
    return false;
}

void Autoplayer::ReachBoard() {
    for (int frame = 1; !TakesTaps(); ++frame) {
        if (frame * kFrame > kPatienceSeconds) throw std::runtime_error("the game does not come back to a board");
        // A press already runs two frames of its own, so a frame is run here only when nothing was
        // pressed.
        if (frame % kFramesPerLook != 0 || !PressWayOnward()) runFrame_();
    }
}

void Autoplayer::AddExtraTube() {
    SubjectController::ProductGameActionEvent().Publish({.index = KeyOf(ProductGameAction::AddMoreTube)});
    ReachBoard();
}

void Autoplayer::Solve() {
    const int level = Game().Level();
    Rules::Board board;
    for (const Ref<TowerView>& tube : Game().Tubes()) board.push_back(tube->GetValues());

    const auto start = std::chrono::steady_clock::now();
    const auto solution = Rules::Solve(board);
    // Only the search is timed, so a caller can take it off the total.
    thinkingSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const Rules::Move move : Require(solution, "a board has no solution")) {
        ReachBoard();
        // The tube is looked up by index for each tap, so its screen point is the current one.
        Tap(Game().ScreenPointOf(*Game().Tubes().at(move.from)));
        ReachBoard();
        Tap(Game().ScreenPointOf(*Game().Tubes().at(move.to)));
    }
    while (Game().AnyRingMoving() && Game().Level() == level) runFrame_();
    runFrame_();
}

}  // namespace Brannoc::Bench

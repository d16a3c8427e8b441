/*
 * Drives a headless run of the app from the intro scene to a board that takes input, and reports
 * how that went. `StartGame` sets up folder, rasterizer and device and hands `Play` to `RunApp`;
 * `Play` alternates between running frames and pressing what `NextPress` picks until
 * `BoardIsPlayable` holds. What it sees goes into a `StartReport`, which `FaultOf` turns into one
 * message or nothing.
 */
#include "game_start.h"

#include "app/launch/launch.h"
#include "core/kernel/root_view.h"
#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/ui/inspect.h"
#include "game/rings/game_controller.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/virtual_player.h"
#include "platform/local/local_attribution.h"
#include "platform/posix/data_folder.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Brannoc::Fuzz {
namespace {

using namespace Engine;
namespace Player = Platform::VirtualPlayer;

/// The loading screen, the consent form and the home screen all fit in this.
constexpr float kSecondsToBoard = 40;
/// What the game does by itself once the board is up: the remote fetch, the attribution's answer and the offers.
constexpr float kSecondsOnBoard = 8;

// Null while there is no root view yet, and also when its controller is of another kind, so
// callers have to test the result.
Ref<GameController> Game() {
    const Ref<RootView> root = RootView::rootView();
    return root ? root->gameController.As<GameController>() : nullptr;
}

bool BoardIsPlayable() {
    const Ref<GameController> game = Game();
    return game && !game->Tubes().empty() && game->IsReady() && !Overlay::Kind();
}

/// The one button that a player who wants to play would press now, if any.
std::optional<Vec2> NextPress() {
    // Accept wins at once, wherever it stands in the list. Play and Close are remembered until the
    // end, so Play is preferred to Close even when Close comes later.
    std::optional<Vec2> play;
    std::optional<Vec2> close;
    for (const Ui::Pressable& button : Ui::Pressables()) {
        if (button.name == "Accept") return button.point;
        if (button.name == "Play") play = button.point;
        if (button.name == "Close") close = button.point;
    }
    return play ? play : close;
}

std::string Describe() {
    std::string text = Overlay::Kind() ? "overlay " + *Overlay::Kind() : "no overlay";
    if (const Ref<RootView> root = RootView::rootView(); root && root->screenRoot->CurrentScreen())
        text += fmt::format(", screen {}", root->screenRoot->CurrentScreen()->GetType().Name());
    if (const Ref<GameController> game = Game()) {
        text += fmt::format(", {} tubes, state {}, input {}", game->Tubes().size(), EnumName(game->baseGameState()),
                            game->IsInputRunning() ? "on" : "off");
    }
    for (const Ui::Pressable& button : Ui::Pressables()) text += ", button " + button.name;
    return text;
}

// Exceptions thrown in here are not caught here; `StartGame` keeps whatever was already written to
// the report.
void Play(World& world, StartReport& report) {
    const auto runUntilPlayable = [&](float seconds) {
        // The time is a budget of passes, `seconds / kFrame`, and a failure of the world ends it
        // early.
        for (int frame = 0; frame < static_cast<int>(seconds / Player::kFrame) && !world.Failure(); ++frame) {
            if (BoardIsPlayable()) return true;
            // A press is tried on every thirtieth pass only, first on pass 29 and then on 59,
            // which gives the screen time to react. If no button is found on pass 29, the pass
            // just runs a frame and the next try is on 59.
            if (const std::optional<Vec2> press = NextPress(); press && frame % 30 == 29) {
                Player::Tap(*press);
            } else {
                Player::RunFrames(1);
            }
        }
        // Looks once more, because the last pass may have been the one that made the board
        // playable.
        return BoardIsPlayable();
    };
    if (runUntilPlayable(kSecondsToBoard)) {
        // Something may cover the board during these seconds. The second search then closes it,
        // and its result can be ignored because the board is checked afresh below.
        Player::RunSeconds(kSecondsOnBoard);
        runUntilPlayable(kSecondsToBoard);
    }
    report.playable = BoardIsPlayable();
    if (!report.playable) report.state = Describe();
    report.exceptions = CaughtExceptionCount();
}

}  // namespace

StartReport StartGame(const Setup& setup) {
    StartReport report;
    try {
        Platform::DataFolder folder(setup.folder, Platform::Survives::ProcessDeath);
        Platform::SdlRasterizer rasterizer;
        Platform::HeadlessDevice device(rasterizer);
        RunApp(device, folder, {.echoLevel = Log::Level::Exception}, "intro", [&](World& world) {
            // Set before `Play` runs its first frame, so the answer is in place when the game asks
            // for it.
            if (setup.conversionData)
                Services::GetAs<Attribution, Platform::LocalAttribution>().conversionData = *setup.conversionData;
            Play(world, report);
        });
    } catch (const std::exception& error) {
        // An exception can also come after `Play` has finished, so a report may have both
        // `playable` and `failure` set.
        report.failure = error.what();
    }
    return report;
}

std::optional<std::string> FaultOf(const StartReport& report) {
    // The failure is tested first because it can leave `playable` false with an empty `state`, and
    // the last message would then explain nothing.
    if (report.failure) return "the app failed: " + *report.failure;
    if (report.exceptions > 0) return fmt::format("{} exceptions were caught", report.exceptions);
    if (!report.playable) return "no playable board came: " + report.state;
    return std::nullopt;
}

}  // namespace Brannoc::Fuzz

#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Starts the real game, headless, on a data folder, and plays up to its board as a new player would.
namespace Brannoc::Fuzz {

struct Setup {
    std::filesystem::path folder;
    /// What the attribution service answers the start with, in place of its usual organic install.
    std::optional<std::string> conversionData;
};

struct StartReport {
    /// The board took taps when the run ended.
    bool playable = false;
    /// Caught at the error boundaries.
    int exceptions = 0;
    /// Why the app stopped or could not start or save.
    std::optional<std::string> failure;
    /// What the board or the app was doing when it did not come to a playable board.
    std::string state;
};

/// Runs the app from its first scene: accepts the consent form, leaves the home screen and waits a few seconds on the
/// board, so that the remote values are fetched and put to use and the attribution has answered.
StartReport StartGame(const Setup& setup);

/// Nothing when the start reached a playable board without a caught exception; else what went wrong.
std::optional<std::string> FaultOf(const StartReport& report);

}  // namespace Brannoc::Fuzz

#pragma once

#include <functional>

#include "engine/core.h"

namespace Brannoc {
class GameController;
}

namespace Brannoc::Bench {

/// Plays the real app by taps, as a player would who knows the solution and dismisses whatever comes up.
class Autoplayer {
public:
    /// Every frame goes through `runFrame`, which may measure it.
    explicit Autoplayer(Engine::Action runFrame) : runFrame_(std::move(runFrame)) {}

    static GameController& Game();

    void Wait(float seconds);
    /// Goes on until a board takes taps. Raises when none does for a minute.
    void ReachBoard();
    /// Takes the extra tube, as a reward would give it.
    void AddExtraTube();
    /// Plays the board to its last pour and lets that land.
    void Solve();
    /// The real time that went into finding solutions, which is the player's and not the game's.
    double ThinkingSeconds() const { return thinkingSeconds_; }

private:
    void Tap(Engine::Vec2 point);
    bool PressWayOnward();

    Engine::Action runFrame_;
    double thinkingSeconds_ = 0;
};

}  // namespace Brannoc::Bench

#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/core.h"
#include "game/rings/rules/board_rules.h"

namespace Platform {
class HeadlessDevice;
}

namespace Brannoc {

/// A player who does whatever a finger and a device can, at random: taps buttons, tubes and anything else, double taps,
/// drags, types, leaves the app and comes back, goes offline, moves the wall clock and makes the outside services fail.
/// Now and then it plays a good move, so that it gets on through the levels. The same seed gives the same game.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, Platform::HeadlessDevice& device) : random_(seed), device_(device) {}

    /// Does one thing and lets a little time pass. Says what it did, for the log of a failure.
    std::string Act();

    /// Whether the last action tapped something that a tap would press.
    bool PressedSomething() const { return pressed_; }

private:
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    bool Chance(float probability) { return Between(0, 1) < probability; }

    /// Taps, noting whether it pressed anything.
    void Tap(Engine::Vec2 point);
    Engine::Vec2 AnyPoint();

    std::string TapButton();
    std::string TapTube();
    /// A good move, or else a tap on a way onward to a board.
    std::string PlayGoodMove();
    std::string GoOnward();
    std::string DoubleTap();
    std::string DragAnywhere();
    std::string TypeSomething();
    std::string LeaveAndComeBack();
    std::string SwitchNetwork();
    std::string MoveClock();
    std::string UpsetAService();

    std::mt19937_64 random_;
    Platform::HeadlessDevice& device_;
    /// The moves that solve the board that they start from, and that board.
    std::vector<Rules::Move> plan_;
    Rules::Board planned_;
    bool pressed_ = false;
};

}  // namespace Brannoc

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game_start.h"

/// Everything the game reads from its data folder or from outside, each as a target for a fuzzer and for replaying the
/// inputs that once found a fault.
namespace Brannoc::Fuzz {

/// What went wrong with an input; nothing when the game coped with it.
using Fault = std::optional<std::string>;

struct Target {
    std::string_view name;
    /// Puts the input where the game meets it: a file of the data folder, a preference, a remote value.
    void (*place)(std::string_view input, Setup& setup);
    /// Feeds the input to the code that reads it, without the rest of the game. Null where that is the game itself.
    Fault (*check)(std::string_view input) = nullptr;
};

std::span<const Target> Targets();
/// The whole file as it is.
std::string ReadInput(const std::filesystem::path& file);
const Target* FindTarget(std::string_view name);

/// Places the input in a data folder of a typical player and starts the game on it, twice.
Fault StartWith(const Target& target, std::string_view input);

/// The target's own check, or else `StartWith`.
Fault Run(const Target& target, std::string_view input);

}  // namespace Brannoc::Fuzz

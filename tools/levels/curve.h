#pragma once

namespace Brannoc::LevelTool {

inline constexpr int kLevelCount = 1000;

/// What the level at one place in the list should be like.
struct Goal {
    int colours = 0;
    /// As `Difficulty::effort`.
    int effort = 0;
};

/// For the levels after the tutorial.
Goal GoalOf(int index);

}  // namespace Brannoc::LevelTool

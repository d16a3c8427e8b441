#pragma once

#include <string>
#include <vector>

#include "engine/math/vectors.h"

/// What a player could press and read right now, for tools and tests.
namespace Engine::Ui {

struct Pressable {
    /// The name of its node.
    std::string name;
    /// A screen point (pixels from the bottom left) at which a tap reaches it.
    Vec2 point{0};
};

/// The interactable buttons, and whatever else listens for clicks, that nothing covers or blocks. Back to front.
std::vector<Pressable> Pressables();

/// The texts of the labels that are on screen, without their markup. Back to front.
std::vector<std::string> VisibleTexts();

}  // namespace Engine::Ui

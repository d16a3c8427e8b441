#pragma once

#include <string>
#include <vector>

#include "engine/object/node.h"

/// What a player could press and read right now, for tools and tests.
namespace Engine::Ui {

struct Pressable {
    /// The name of its node.
    std::string name;
    /// A screen point (pixels from the bottom left) at which a tap reaches it.
    Vec2 point{0};
};

/// The interactable buttons, and whatever else listens for clicks, that nothing covers or blocks.
std::vector<Pressable> Pressables();

/// The one of those that a tap at a screen point would press; null when there is none.
Ref<Node> PressableAt(Vec2 screenPoint);

/// The texts of the labels that are on screen, without their markup.
std::vector<std::string> VisibleTexts();

}  // namespace Engine::Ui

#pragma once

#include <string_view>

#include "engine/math/vectors.h"

/// Virtual time and a scripted finger for the current world. Positions are screen points, from the bottom left.
namespace Platform::VirtualPlayer {

inline constexpr float kFrame = 1.0f / 60;

/// Stops early when the world has failed.
void RunFrames(int count);
/// At least one frame.
void RunSeconds(float seconds);

/// A frame down and a frame up.
void Tap(Engine::Vec2 point);
/// Presses, moves evenly for a fifth of a second and lets go.
void Drag(Engine::Vec2 from, Engine::Vec2 to);
void Type(std::string_view text);

}  // namespace Platform::VirtualPlayer

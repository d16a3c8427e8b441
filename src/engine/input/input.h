#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/vectors.h"

namespace Engine {

/// `Back` is the device's back button, and Escape on a keyboard.
enum class Key : int { None, Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// A key, or with `Key::None` some typed text in UTF-8.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The primary pointer (the mouse or the first finger) in one frame.
struct PointerState {
    Vec2 position{0};
    /// Notches of the wheel; up and right are positive.
    Vec2 wheel{0};
    /// False until it first shows itself, and after it was cancelled.
    bool present = false;
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// What the player does in the current frame. Positions are screen points: pixels from the bottom left.
namespace Input {

Vec2 PointerPosition();
bool PointerHeld();
/// True for one frame. A frame sees at most one press or release; those that came faster follow in the next frames.
bool PointerPressed();
bool PointerReleased();
bool KeyPressed(Key key);

/// While input is captured, as by a modal overlay, the functions above report no press and no key.
void SetCaptured(bool captured);
/// Regardless of capture.
const PointerState& RawPointer();
std::span<const Keystroke> Keystrokes();

/// Whether something is being typed into, so that the platform should show its keyboard.
bool WantsText();
void SetWantsText(bool wanted);

// For the platform. What it feeds is seen from the next frame on.

void FeedPointerMove(Vec2 position);
void FeedPointerDown(Vec2 position);
void FeedPointerUp(Vec2 position);
/// The pointer is gone without a release, as when the app loses the focus: a press ends without a click.
void FeedPointerCancel();
void FeedWheel(Vec2 notches);
void FeedKey(Key key);
void FeedText(std::string_view text);
/// Whether something that was fed still waits for a frame.
bool HasPending();

/// The first phase of a frame.
void BeginFrame();

}  // namespace Input
}  // namespace Engine

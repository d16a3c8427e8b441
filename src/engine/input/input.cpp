/*
 * Queues what the platform feeds and turns part of that queue into the state of one frame.
 * `BeginFrame` clears the values that last a single frame, then applies events in order until one
 * must not be hidden by the next; the rest wait for later frames. All of it lives in one state per
 * run. Capture masks presses and keys when they are queried, but changes neither the state nor the
 * queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <vector>

#include "engine/object/per_run.h"

namespace Engine::Input {
namespace {

struct Event {
    enum class Kind { Move, Down, Up, Cancel, Wheel, Keystroke };

    Kind kind = Kind::Move;
    Vec2 value{0};
    Keystroke keystroke{};
};

struct InputState {
    std::vector<Event> pending;
    std::vector<Keystroke> keystrokes;
    PointerState pointer;
    bool captured = false;
    bool wantsText = false;
};

InputState& State() { return PerRun<InputState>(); }

void Feed(Event event) { State().pending.push_back(std::move(event)); }

/// False when the frame must take no further event, because it would hide this one.
bool Apply(Event& event, InputState& state) {
    PointerState& pointer = state.pointer;
    switch (event.kind) {
        case Event::Kind::Keystroke: state.keystrokes.push_back(std::move(event.keystroke)); return true;
        case Event::Kind::Wheel: pointer.wheel += event.value; return true;
        // The position stays and no release is reported. The frame ends here so that it sees the
        // pointer absent, which a move queued behind would undo.
        case Event::Kind::Cancel: pointer.present = pointer.held = false; return false;
        // A second down while already held is no new press: the exchange returns true, `pressed`
        // stays false and the frame reads on. An up without a hold is ignored in the same way.
        case Event::Kind::Down: pointer.pressed = !std::exchange(pointer.held, true); break;
        case Event::Kind::Up: pointer.released = std::exchange(pointer.held, false); break;
        case Event::Kind::Move: break;
    }
    pointer.position = event.value;
    pointer.present = true;
    // When a down and an up are fed together, the first frame stops after the down with `pressed`
    // and `held` set, and the next one reports `released`.
    return !pointer.pressed && !pointer.released;
}

}  // namespace

Vec2 PointerPosition() { return State().pointer.position; }
bool PointerHeld() { return State().pointer.held && !State().captured; }
bool PointerPressed() { return State().pointer.pressed && !State().captured; }
bool PointerReleased() { return State().pointer.released && !State().captured; }

bool KeyPressed(Key key) {
    return !State().captured && std::ranges::count(State().keystrokes, key, &Keystroke::key) > 0;
}

void SetCaptured(bool captured) { State().captured = captured; }
const PointerState& RawPointer() { return State().pointer; }
// The span points into the frame's own list, so it must not be kept past the next `BeginFrame`.
std::span<const Keystroke> Keystrokes() { return State().keystrokes; }

bool WantsText() { return State().wantsText; }
void SetWantsText(bool wanted) { State().wantsText = wanted; }

void FeedPointerMove(Vec2 position) { Feed({Event::Kind::Move, position}); }
void FeedPointerDown(Vec2 position) { Feed({Event::Kind::Down, position}); }
void FeedPointerUp(Vec2 position) { Feed({Event::Kind::Up, position}); }
void FeedPointerCancel() { Feed({Event::Kind::Cancel}); }
void FeedWheel(Vec2 notches) { Feed({Event::Kind::Wheel, notches}); }
void FeedKey(Key key) { Feed({.kind = Event::Kind::Keystroke, .keystroke = {key, {}}}); }
void FeedText(std::string_view text) {
    Feed({.kind = Event::Kind::Keystroke, .keystroke = {Key::None, std::string(text)}});
}
bool HasPending() { return !State().pending.empty(); }

void BeginFrame() {
    InputState& state = State();
    // Only these values are reset; the position, `present` and `held` carry over between frames.
    state.keystrokes.clear();
    state.pointer.wheel = Vec2(0);
    state.pointer.pressed = state.pointer.released = false;

    auto next = state.pending.begin();
    while (next != state.pending.end()) {
        const bool goOn = Apply(*next, state);
        // Advances before the break, because the event that ended the frame has been applied and
        // must be erased too, or the next frame would apply it again.
        ++next;
        if (!goOn) break;
    }
    state.pending.erase(state.pending.begin(), next);
}

}  // namespace Engine::Input

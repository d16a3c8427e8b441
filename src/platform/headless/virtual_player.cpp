/*
 * Feeds input events and advances the current world frame by frame, so that each press, move or
 * release is followed by a frame that can react to it.
 */
#include "platform/headless/virtual_player.h"

#include "engine/input/input.h"
#include "engine/object/world.h"

namespace Platform::VirtualPlayer {

using namespace Engine;

void RunFrames(int count) {
    World& world = World::Current();
    for (int i = 0; i < count && !world.Failure(); ++i) world.Frame(kFrame);
}

// Rounds to whole frames: 0.2 seconds is 12 frames, and 0 still gives one.
void RunSeconds(float seconds) { RunFrames(std::max(RoundToInt(seconds / kFrame), 1)); }

void Tap(Vec2 point) {
    Input::FeedPointerDown(point);
    RunFrames(1);
    Input::FeedPointerUp(point);
    RunFrames(1);
}

void Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 12;
    Input::FeedPointerDown(from);
    RunFrames(1);
    for (int step = 1; step <= kSteps; ++step) {
        // The twelfth move lands exactly on `to`, before the release there.
        Input::FeedPointerMove(glm::mix(from, to, static_cast<float>(step) / kSteps));
        RunFrames(1);
    }
    Input::FeedPointerUp(to);
    RunFrames(1);
}

void Type(std::string_view text) {
    Input::FeedText(text);
    RunFrames(1);
}

}  // namespace Platform::VirtualPlayer

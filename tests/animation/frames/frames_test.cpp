/*
 * Sprite clips are played on one node, and the ring number shown at chosen moments tells which
 * frame is due. The first four timelines share one JSON setup and reach the same player directly,
 * through an action script or through a click toggle. The last two use a sprite sheet animator,
 * which spreads its sprites over a total time instead of a fixed interval.
 */
#include "animation/frames/rx_frame_animation_script.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {
namespace {

// Clip 0 has rings 1 to 3 and clip 1 has rings 4 and 5. The node starts with ring 9, which is in
// neither clip, so a check can tell that nothing has played yet.
constexpr const char* kClips = R"("components": {"SpriteRenderer": {"sprite": "board/ring_09"},
    "ActionScriptToggleRxFrame": {"animData": "."},
    "RxHandClickToggle": {"frameAnimationScript": ".", "whenClick": ["PingOnce", 0], "whenIdle": ["Idle", 1]},
    "RxFrameAnimationScript": {"targetRenderer": ".", "pingPong": {"delayAfterPing": 0.4, "deactiveWhenPingPong": true}, "data": [
        {"interval": 0.2, "times": 2, "sprites": ["board/ring_01", "board/ring_02", "board/ring_03"]},
        {"interval": 0.2, "sprites": ["board/ring_04", "board/ring_05"]}]}})";

// Clips can hide their node, and its sprite must still be readable afterwards.
Node& It() { return *Scenes::FindNode("It", Inactive::Include); }

// The zero is part of the text, so this works for one digit: 9 gives board/ring_09.
Action ShowsRing(int number) {
    return
        [=] { EXPECT_EQ(It().GetComponent<SpriteRenderer>()->sprite.ToText(), fmt::format("board/ring_0{}", number)); };
}

}  // namespace

// A single play waits one interval before its first sprite, so ring 9 is still there at 0.1 s. The
// ping-pong starts at once: 0.6 s out, 0.4 s rest and 0.6 s back end at 1.6 s. The sheet agrees
// with rounding to the nearest of three sprites, with ring 2 due from 0.25 to 0.75 s. The last
// curve rises to 3, beyond its two sprites, and must stay on ring 2.
TIMELINES(
    Frames,
    {"AClipPlaysOnceEitherWay",
     kClips,
     {{0, Call("StartAction", "true", "It:ActionScriptToggleRxFrame")},
      {0.1f, ShowsRing(9)},
      {0.3f, ShowsRing(1)},
      {0.5f, ShowsRing(2)},
      {1, ShowsRing(3)},
      {1, Call("StartAction", "false", "It:ActionScriptToggleRxFrame")},
      {1.3f, ShowsRing(3)},
      {1.5f, ShowsRing(2)},
      {2, ShowsRing(1)}}},
    {"APingPongRestsAtTheFarEndAndHides",
     kClips,
     {{0, Call("PlayPingPongOnce", "0")},
      {0, ShowsRing(1)},
      {1.1f, ShowsRing(3)},
      {1.3f, ShowsRing(2)},
      {1.5f, ShowsRing(1)},
      {1.5f, IsActive(true)},
      {1.8f, IsActive(false)}}},
    {"AToggleReplacesOneClipWithAnother",
     kClips,
     {{0, Call("ToggleOff", "", "It:RxHandClickToggle")},
      {0.5f, ShowsRing(5)},
      {0.7f, ShowsRing(4)},
      {0.7f, Call("ToggleOn", "", "It:RxHandClickToggle")},
      {1.6f, ShowsRing(3)},
      {1.9f, IsActive(false)}}},
    {"AClipIsRepeatedBeforeAnIdleThatEndsWhenHidden",
     kClips,
     {{0, [] { It().GetComponent<RxFrameAnimationScript>()->PlayOnceThenIdle(0, 1, 2); }},
      {0.3f, ShowsRing(2)},
      {0.5f, ShowsRing(1)},
      {0.9f, ShowsRing(4)},
      {1.1f, ShowsRing(5)},
      {1.1f, SetActive(false)},
      {1.3f, ShowsRing(5)}}},
    {"ASheetIsPickedByIndexAndLoopsInGameTime",
     R"("components": {"SpriteRenderer": {}, "RxAnimatorSpriteSheet": {"spriteRenderer": ".", "index": 1, "animations": [{},
        {"time": 1, "sprites": ["board/ring_01", "board/ring_02", "board/ring_03"]}]}})",
     {{0, Call("Animator_In")},
      {0.2f, ShowsRing(1)},
      {0.3f, ShowsRing(2)},
      {0.8f, ShowsRing(3)},
      {1.1f, Pause()},
      {1.6f, ShowsRing(1)}}},
    {"ASheetWithoutALoopStaysOnItsLastSpriteWhateverItsCurve",
     R"("components": {"SpriteRenderer": {}, "RxAnimatorSpriteSheet": {"spriteRenderer": ".", "loop": false, "listRandoms": [[
        {"useCurve": true, "curve": [[0, 0], [1, 3]], "sprites": ["board/ring_01", "board/ring_02"]}]]}})",
     {{0, Call("Animator_In")}, {0.4f, ShowsRing(2)}, {1.05f, ShowsRing(2)}}});

}  // namespace Orvik::Timelines

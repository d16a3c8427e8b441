/*
 * Plays sprite clips by index, either on an interval stream or in a routine that holds each frame.
 * The play methods hand their playback to Replace, which keeps it in anim_ and disposes of the one
 * before, so two of them do not run together. Both kinds draw through ShowFrame, which wraps the
 * frame number and sets the sprite on the targets.
 */
#include "animation/frames/rx_frame_animation_script.h"

#include "binding/core/targets.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(RxFrameData, RxFrameAnimationScript::PingPong, RxFrameAnimationScript);
ENGINE_REGISTER_METHODS(RxFrameAnimationScript, StartIdle, PlayOnce, PlayReverseOnce, PlayPingPongOnce, PlayPingOnce,
                        Stop);

void RxFrameAnimationScript::OnEnable() {
    if (startIdleOnEnable >= 0) StartIdle(startIdleOnEnable);
}

void RxFrameAnimationScript::StartIdle(int index) {
    const auto show = [this, index](int frame) { ShowFrame(index, frame); };
    // The clip is looked up before Replace runs, so an index out of range raises and leaves the
    // current playback alone.
    Replace(IntervalStream(data.at(index).interval).Subscribe(show).AddTo(UntilDisabled()));
}

void RxFrameAnimationScript::PlayOnce(int index) { TickThrough(index, false); }
void RxFrameAnimationScript::PlayReverseOnce(int index) { TickThrough(index, true); }

void RxFrameAnimationScript::TickThrough(int index, bool backwards) {
    const RxFrameData& clip = data.at(index);
    const int count = Count(clip.sprites);
    // Backwards, a clip of 4 sprites shows frame 3 at tick 0 and frame 0 at tick 3.
    const auto show = [=, this](int tick) { ShowFrame(index, backwards ? count - 1 - tick : tick); };
    Replace(IntervalStream(clip.interval).Take(count).Subscribe(show).AddTo(*this));
}

void RxFrameAnimationScript::PlayOnceThenIdle(int start, int idle, int times) {
    Replace(StartWorldRoutine(PlayOnceEnumerator(start, idle, times)).AddTo(UntilDisabled()));
}

Routine RxFrameAnimationScript::PlayOnceEnumerator(int start, int idle, int times) {
    for (int play = 0; play < times; ++play) {
        // This counts frames, not rounds of the clip: with times at 5 and 3 sprites, one play
        // shows 0, 1, 2, 0, 1.
        for (int frame = 0; frame < data.at(start).times; ++frame) co_await HoldFrame(start, frame);
    }
    // The idle clip has no end of its own, and runs until the playback is replaced, stopped or
    // disabled.
    for (int frame = 0;; ++frame) co_await HoldFrame(idle, frame);
}

Routine RxFrameAnimationScript::PingPongEnumerator(int index, bool forwardOnly) {
    const int count = Count(data.at(index).sprites);
    if (pingPong.deactiveWhenPingPong) GetNode().SetActive(true);
    for (int frame = 0; frame < count; ++frame) co_await HoldFrame(index, frame);
    OrvikExtensions::OnChanged(pingPong.actionAfterPing, true);
    co_await Seconds(pingPong.delayAfterPing);
    if (!forwardOnly) {
        // The way back starts on the last sprite again, so 3 sprites run 0, 1, 2, 2, 1, 0.
        for (int frame = count - 1; frame >= 0; --frame) co_await HoldFrame(index, frame);
        co_await Seconds(pingPong.delayAfterPong);
    }
    if (pingPong.deactiveWhenPingPong) GetNode().SetActive(false);
}

Routine RxFrameAnimationScript::HoldFrame(int index, int frame) {
    ShowFrame(index, frame);
    // ShowFrame has already checked the index. The interval is read anew for each frame, so a
    // change applies from the next one.
    co_await Seconds(data[index].interval);
}

void RxFrameAnimationScript::ShowFrame(int index, int frame) {
    const std::vector<Sprite>& sprites = data.at(index).sprites;
    // Callers may count past the end, as the idle loop does. The test for an empty clip also keeps
    // the remainder from dividing by zero.
    if (!sprites.empty()) SetSprite(sprites.at(frame % Count(sprites)));
}

void RxFrameAnimationScript::SetSprite(const Sprite& sprite) { SetTargetsSprite(sprite, targetRenderer, target2); }

}  // namespace Orvik

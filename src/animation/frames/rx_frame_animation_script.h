#pragma once

#include "animation/tweens/invoke_script.h"
#include "binding/core/toggle_script.h"
#include "engine/render/sprite.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// A clip of sprites.
struct RxFrameData {
    std::string key;
    /// Has no effect.
    int next = 0;
    /// How many frames `PlayOnceThenIdle` shows in one play of it.
    int times = 1;
    float interval = 0;
    std::vector<Sprite> sprites;

    ENGINE_RECORD(RxFrameData, (key, next, times, interval, sprites))
};

/// Plays one of its clips at a time, in game time. Endless plays stop when it is disabled; the others run on.
class RxFrameAnimationScript : public PlayAnimationScript {
public:
    struct PingPong {
        float delayAfterPing = 0;
        Toggles actionAfterPing;
        /// The node is shown for a ping or a ping-pong, and hidden after it.
        bool deactiveWhenPingPong = false;
        float delayAfterPong = 0;

        ENGINE_RECORD(PingPong, (delayAfterPing, actionAfterPing, deactiveWhenPingPong, delayAfterPong))
    };

    Ref<SpriteRenderer> targetRenderer;
    Ref<Image> target2;
    /// A clip, or negative for none.
    int startIdleOnEnable = -1;
    std::vector<RxFrameData> data;
    PingPong pingPong;
    /// These have no effect.
    int testPingPong = 0;
    int testrx1 = 0;
    int testrx2 = 0;

    /// These show their first frame after one interval.
    void StartIdle(int index);
    void PlayOnce(int index);
    void PlayReverseOnce(int index);
    /// These show it at once.
    void PlayPingPongOnce(int index) { Replace(StartWorldRoutine(PingPongEnumerator(index, false))); }
    void PlayPingOnce(int index) { Replace(StartWorldRoutine(PingPongEnumerator(index, true))); }
    void PlayOnceThenIdle(int start, int idle, int times);
    void Stop() { anim_.Dispose(); }

    void SetSprite(const Sprite& sprite);
    Routine PlayOnceEnumerator(int start, int idle, int times);
    Routine PingPongEnumerator(int index, bool forwardOnly);

protected:
    void OnEnable() override;

private:
    void Replace(const Subscription& playback) { std::exchange(anim_, playback).Dispose(); }
    void TickThrough(int index, bool backwards);
    void ShowFrame(int index, int frame);
    Routine HoldFrame(int index, int frame);

    Subscription anim_;

    ENGINE_TYPE(RxFrameAnimationScript, PlayAnimationScript,
                (targetRenderer, target2, startIdleOnEnable, data, pingPong, testPingPong, testrx1, testrx2))
};

}  // namespace Orvik

/*
 * Puts pauses and sounds into a sequence without moving a node. A delay waits out the settings'
 * lead in real time and its own length in game time, and a subclass can add work before the
 * callback. The indexed player stands apart: it reads a bound number and works through its list in
 * real time.
 */
#include "animation/timing/delay_animators.h"

#include "animation/core/timed_loop.h"
#include "binding/sources/base_index_property_source.h"
#include "core/audio/short_hand.h"

namespace Orvik {

ENGINE_REGISTER(RxDelay, RxPlaySound, RxIndexByRetrieverPlayRepeatSound);

Routine RxDelay::ThisDoAnimate_In() {
    co_await RealSeconds(settings.DelayBeforeIn());
    SetActiveIfManaged(true);
    PlayAt(WhenSoundStart::OnStartAnim, settings.animInClip, settings.animInSound);
    co_await Seconds(inTime);
    co_await AfterInTime();
    InvokeCallBack();
    PlayAt(WhenSoundStart::OnFinishMove, settings.animInClip, settings.animInSound);
}

Routine RxDelay::ThisDoAnimate_Out() {
    co_await RealSeconds(settings.delayAfterOut);
    PlayAt(WhenSoundStart::OnStartAnim, settings.animOutClip, settings.animOutSound);
    co_await Seconds(outTime);
    PlayAt(WhenSoundStart::OnFinishMove, settings.animOutClip, settings.animOutSound);
    if (HasIn()) SetActiveIfManaged(false);
}

void RxDelay::PlayAt(WhenSoundStart moment, const AudioClip& clip, int sound) {
    if (settings.whenSoundStartIn == moment) PlaySounds(clip, sound);
}

Routine RxPlaySound::AfterInTime() {
    ShortHand::PlaySound(sound);
    // Counts from one because the first has already played: `repeat` 3 and `interval` 0.25 give
    // sounds at 0, 0.25 and 0.5 seconds.
    for (int count = 1; count < repeat; ++count) {
        co_await Seconds(interval);
        ShortHand::PlaySound(sound);
    }
}

Routine RxIndexByRetrieverPlayRepeatSound::ThisDoAnimate_In() {
    co_await WaitIfPositive(startDelay, Clock::Real);
    if (!IsPresent(retriever)) co_return;
    // Read once, after the start delay. A value of 3 with `add` 1 asks for four sounds, but a list
    // of three ends it there; zero or less plays none.
    const int count = retriever->GetProperty().Value() + add;
    for (int i = 0; i < count && i < Count(sound); ++i) {
        sound[i].PlaySound();
        co_await RealSeconds(sound[i].value2);
    }
}

}  // namespace Orvik

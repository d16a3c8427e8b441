#pragma once

#include "animation/core/base_rx_animator.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class BaseIndexPropertySourceRetriever;

/// Fills a place in a sequence with a wait in game time. Its sounds play also while the node is hidden.
class RxDelay : public BaseRxAnimator {
public:
    float inTime = 0;
    float outTime = 0;

    bool HasIn() const override { return inTime > 0; }
    bool HasOut() const override { return outTime > 0; }

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override { return InAndThenOut(); }
    /// Comes between `inTime` and the end of the in.
    virtual Routine AfterInTime() { return {}; }

private:
    void PlayAt(WhenSoundStart moment, const AudioClip& clip, int sound);

    ENGINE_TYPE(RxDelay, BaseRxAnimator, (inTime, outTime))
};

/// A delay that ends in a sound, played `repeat` times and at least once.
class RxPlaySound : public RxDelay {
public:
    int sound = 0;
    int repeat = 1;
    float interval = 0.25f;

protected:
    Routine AfterInTime() override;

    ENGINE_TYPE(RxPlaySound, RxDelay, (sound, repeat, interval))
};

/// Plays as many sounds of its list as a bound integer says, each at the end of its own gap.
class RxIndexByRetrieverPlayRepeatSound : public BaseRxAnimatorInOnly {
public:
    Ref<BaseIndexPropertySourceRetriever> retriever;
    float startDelay = 0;
    std::vector<IntFloat> sound;
    int add = 0;

protected:
    Routine ThisDoAnimate_In() override;

    ENGINE_TYPE(RxIndexByRetrieverPlayRepeatSound, BaseRxAnimatorInOnly, (retriever, startDelay, sound, add))
};

}  // namespace Orvik

#pragma once

#include "animation/counters/tween_display_script.h"

namespace Orvik {

/// A counter that fills bars towards its last milestone, at a speed and in game time. Adds join the running count.
class TweenDisplayScriptProgress : public TweenDisplayScript {
public:
    std::vector<Ref<ProgressScript>> progresses;
    /// On while it counts, and on once it has counted.
    Toggles toggleOnTweens;
    Toggles onTweenAnimComplete;
    float delay = 0;
    /// Units a second.
    float speed = 10;
    /// Of `ResetValue2`.
    float time = 2;
    /// Milliseconds between two tick sounds.
    int intervalSound = 100;
    /// What the speed gains in each second of counting up.
    float velocity = 0;

    /// Always 0: how long the count takes is not known.
    float DoAdd(int value) override;
    void SetTo(int value) override;
    /// The first two fill the bars alone, at `speed` and over `time`; the third counts.
    void ResetValue(int value) override;
    void ResetValue2(int value) override;
    void ResetValue3(int value) override;

protected:
    void OnFirstRun() override;
    void SetDisplayValue(int value) override;

private:
    Routine CountPending();
    void ShowPartway(float value);
    void FinishCount();
    void StepSound();
    void FillTo(float value);
    void Fill(float fraction);

    Subscription counting_;
    Subscription replay_;
    /// What is still to be counted, with its sign.
    float add_ = 0;
    float sinceSound_ = 0;

    ENGINE_TYPE(TweenDisplayScriptProgress, TweenDisplayScript,
                (progresses, toggleOnTweens, onTweenAnimComplete, delay, speed, time, intervalSound, velocity))
};

}  // namespace Orvik

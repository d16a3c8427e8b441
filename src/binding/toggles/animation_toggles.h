#pragma once

#include "animation/characters/spine_sequence.h"
#include "binding/core/toggle_script.h"

namespace Orvik {

/// Plays animators in and out.
class ToggleScriptAnimator : public ToggleScript {
public:
    std::vector<Ref<BaseRxAnimator>> animators;
    /// Enabling triggers the last value again. It takes the place of `reloadOnEnable`.
    bool triggerLastOnEnable1 = false;
    /// A value that equals the last one is ignored.
    bool useLast = true;

    void LoadComponent() override;

protected:
    void OnEnable() override;
    void Trigger(bool value) override;

private:
    bool last_ = false;

    ENGINE_TYPE(ToggleScriptAnimator, ToggleScript, (animators, triggerLastOnEnable1, useLast))
};

/// A toggle with a routine for each value. One runs at a time, also while it is hidden.
class ToggleScriptAnimation : public ToggleScript {
public:
    virtual void CopyFrom() {}
    virtual void CopyTo() {}
    virtual Routine ThisDoAnimate_In() = 0;
    virtual Routine ThisDoAnimate_Out() = 0;

protected:
    void Trigger(bool value) override;

private:
    Subscription animation_;

    ENGINE_TYPE(ToggleScriptAnimation, ToggleScript, ())
};

/// Turns its node between two world rotations, in game time.
class ToggleScriptAnimRotate : public ToggleScriptAnimation {
public:
    float delay = 0;
    float time = 0.5f;
    Vec3 from{0};
    Vec3 to{0, 360, 0};
    bool useCurve = false;
    Curve curve;

    Routine ThisDoAnimate_In() override { return Turn(from, to); }
    Routine ThisDoAnimate_Out() override { return Turn(to, from); }

private:
    Routine Turn(Vec3 start, Vec3 end);

    ENGINE_TYPE(ToggleScriptAnimRotate, ToggleScriptAnimation, (delay, time, from, to, useCurve, curve))
};

/// Describes the skeletal animation for each value. The engine has no skeletons, so it plays nothing.
class ToggleScriptPlaySpine : public ToggleScript {
public:
    std::vector<SpineSequence> spineSequencesOn;
    std::vector<SpineSequence> spineSequencesOff;

protected:
    void Trigger(bool /*value*/) override {}

    ENGINE_TYPE(ToggleScriptPlaySpine, ToggleScript, (spineSequencesOn, spineSequencesOff))
};

}  // namespace Orvik

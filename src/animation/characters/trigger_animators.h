#pragma once

#include "animation/core/base_rx_animator.h"
#include "animation/tweens/parameter_scripts.h"

/// Components that animate by setting the triggers of a state machine. All their waits are in game time.

namespace Engine {
class StateMachine;
}

namespace Orvik {

/// Sets a trigger for its in and one for its out, and waits as long as those are said to take.
class RxAnimatorTrigger : public BaseRxAnimator {
public:
    Ref<StateMachine> animator;
    std::string keyIn = "moveIn";
    std::string keyOut = "moveOut";
    float timeOut = 0.5f;
    float timeIn = 0.5f;
    float delayIn = 0;
    float delayOut = 0;

    /// With a key, showing and hiding the node is left to the state machine.
    bool HasIn() const override { return keyIn.empty(); }
    bool HasOut() const override { return keyOut.empty(); }

protected:
    Routine ThisDoAnimate_In() override { return Fire(delayIn, keyIn, timeIn); }
    Routine ThisDoAnimate_Out() override { return Fire(delayOut, keyOut, timeOut); }
    Routine ThisDoAnimate_InThenOut() override { return InAndThenOut(); }

private:
    Routine Fire(float delay, std::string key, float time);

    ENGINE_TYPE(RxAnimatorTrigger, BaseRxAnimator, (animator, keyIn, keyOut, timeOut, timeIn, delayIn, delayOut))
};

/// Sets one trigger after another for ever, each after a random wait.
class RxRandomAnimationIdle : public BaseRxAnimationIdle {
public:
    ENGINE_NESTED_ENUM(RandomType, RandomIndex, Sequence, RandomByFlag);

    Ref<StateMachine> animator;
    /// A name, a bit for each entry that may follow it, and the range of the wait before it.
    std::vector<StringIntFloatFloat> triggers;
    RandomType randomType = RandomType::RandomIndex;

protected:
    Routine ThisDoAnimate_In() override;

private:
    /// An entry that nothing may follow repeats.
    int EntryAfter(int current) const;

    ENGINE_TYPE(RxRandomAnimationIdle, BaseRxAnimationIdle, (animator, triggers, randomType))
};

/// Sets two triggers, a delay apart.
class DelayAnimationScript : public Point3FloatScript {
public:
    std::vector<Ref<StateMachine>> animators;
    std::string startTrigger = "idle";
    std::string afterDelayTrigger = "run";

    void SetDelay(float delay);
    void SetParam(Point3Float parameter) override { SetDelay(parameter.x); }

private:
    void SetTrigger(const std::string& trigger);

    ENGINE_TYPE(DelayAnimationScript, Point3FloatScript, (animators, startTrigger, afterDelayTrigger))
};

}  // namespace Orvik

#pragma once

#include "animation/core/rx_animator_shared_setting.h"
#include "binding/actions/base_action_script.h"

namespace Orvik {

/// Kept by the kinds for whoever inspects them; decisions use `IsAnimating`.
ENGINE_ENUM(RxAnimatorState, Reset, MovingIn, Idle, MovingOut);

/// Something that animates in, out, or in and then out. This class starts, replaces and composes those runs; a kind
/// supplies their routines and its two poses. The routines run on while the node is hidden, since they show it.
class BaseRxAnimator : public BaseActionScript, public ISetIndex, public IDelayScript {
public:
    /// `Animator_In` and `Animator_Out` only hide the node.
    bool turnOff = false;
    RxAnimatorSharedSetting settings;
    RxAnimatorState state = RxAnimatorState::Idle;
    int index = 0;

    virtual bool HasIn() const = 0;
    virtual bool HasOut() const = 0;
    virtual bool IsAnimating() const { return busy; }
    bool Busy() const { return busy; }

    /// Each replaces the current run. The first two end when the component is disabled.
    virtual void Animator_In();
    virtual void Animator_Out();
    virtual void Animator_InThenOut();
    /// Tweens that the run has started go on.
    virtual void StopAnim();

    /// The same animations for a caller that waits, and owns the subscription. The poses, toggles and `others` are seen
    /// to in this call; the routine starts on subscribing.
    Completion IO_AnimatorIn();
    Completion IO_AnimatorOut();
    Completion IO_AnimatorInThenOut();
    /// In and out as part of another animator's routine.
    virtual Routine DoAnimate_InThenOut();

    /// The start pose and the end-of-in pose. An override calls the base first.
    virtual void ResetAnimation(bool setActive);
    virtual void SetAtAnimationIn(bool setActive);
    virtual void SetAtAnimationIn() { SetAtAnimationIn(false); }
    void ResetAnim() { ResetAnimation(false); }
    void SetAtIn(bool active);
    void DestroyIdle();

    void DoAction() override;
    void Prepare() override { ResetAnim(); }
    void SetIndex(int value) override { index = value; }
    float GetDelay(int /*i*/) const override { return settings.DelayBeforeIn(); }

    RxAnimatorSharedSetting& GetSetting() { return settings; }
    void SetTurnOff(bool value) { turnOff = value; }
    void SetToggle(bool value);
    void SetIndexBindings(int value);
    void SetActionAfterIn(Action action) { afterAnimationInAction_ = std::move(action); }
    void Activate() { GetNode().SetActive(true); }
    void Deactivate() { GetNode().SetActive(false); }

protected:
    enum class RunEnds { WhenDisabled, WhenDestroyed };

    virtual Routine ThisDoAnimate_In() = 0;
    virtual Routine ThisDoAnimate_Out() = 0;
    virtual Routine ThisDoAnimate_InThenOut() = 0;
    virtual Routine ThisDoAnimate_InThenOutIdle() { co_await NextFrame(); }
    /// Whether the routines go to the per-frame runner.
    virtual bool MircoCoroutine() const { return false; }

    /// A kind calls this one first, then notes the node's pose as the end of its in.
    void Register() override;
    void OnCreated() override;
    void OnEnable() override;

    /// Makes `work` the current run, for kinds that start their own.
    void ReplaceRun(const Completion& work, RunEnds ends);
    /// Starts a routine that outlives the current run. It may show the node, and ends when the component is disabled.
    Subscription StartBeside(Routine routine);
    /// The usual in-then-out.
    Routine InAndThenOut();
    /// Shows or hides the node if the settings leave that to the animator.
    void SetActiveIfManaged(bool active);

    static void RestartParticles(const ParticleSystems& systems);
    static void HideParticles(const ParticleSystems& systems);
    void TriggerStartParticle() { RestartParticles(settings.onStartParticleSystems); }
    void TriggerStopParticle();
    void TurnOffStartParticle() { HideParticles(settings.onStartParticleSystems); }
    /// The delay is in scaled seconds.
    void TriggerAfterInParticle(float delay);
    /// Silent while the node is hidden.
    void StartInSound(float delay = 0);
    void StartOutSound(float delay = 0);
    /// Starts the in sound if the settings ask for it at this moment.
    void StartInSoundAt(WhenSoundStart moment, float delay = 0);
    /// Also while the node is hidden.
    void PlaySounds(const AudioClip& clip, int sound, float delay = 0);
    void InvokeAfterInAction();
    virtual void InvokeCallBack();

    bool busy = false;

private:
    enum class Leg { In, Out, InThenOut };

    void Start(Leg leg, RunEnds ends);
    Completion Prepared(Leg leg, RunEnds ends);
    Routine RoutineOf(Leg leg);
    Routine Drive(Routine routine, bool pushesOutToggles, RunEnds ends);
    void ForEachOther(const std::function<void(BaseRxAnimator&)>& visit);

    Action afterAnimationInAction_;
    Subscription run_;
    int runsStarted_ = 0;
    int ownSteps_ = 0;
    int depth_ = 0;

    ENGINE_TYPE(BaseRxAnimator, BaseActionScript, (turnOff, settings, state, index))
};

/// A kind without an out animation.
class BaseRxAnimatorInOnly : public BaseRxAnimator {
public:
    bool HasIn() const override { return true; }
    bool HasOut() const override { return false; }

protected:
    Routine ThisDoAnimate_Out() override { co_await NextFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

    ENGINE_TYPE(BaseRxAnimatorInOnly, BaseRxAnimator, ())
};

/// A kind whose in animation is its idling.
class BaseRxAnimationIdle : public BaseRxAnimatorInOnly {
    ENGINE_TYPE(BaseRxAnimationIdle, BaseRxAnimatorInOnly, ())
};

}  // namespace Orvik

/*
 * Runs the routines that a kind supplies and lets a new run replace the current one. A start
 * resets the pose where needed, pushes toggles and starts the other animators, then subscribes to
 * a completion whose routine is stepped once a frame by Drive. The run counter tells whether a run
 * is still the current one, and the count of own steps tells changes an animator makes to its own
 * node from those made by others.
 */
#include "animation/core/base_rx_animator.h"

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/audio/audio_manager.h"
#include "core/events/subject_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/grid/point_parameter.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(BaseRxAnimator, BaseRxAnimatorInOnly, BaseRxAnimationIdle);
ENGINE_REGISTER_METHODS(BaseRxAnimator, Animator_In, Animator_Out, Animator_InThenOut, StopAnim, ResetAnimation,
                        ResetAnim, SetAtIn, DestroyIdle, SetIndex, SetTurnOff, SetToggle, SetIndexBindings, Activate,
                        Deactivate);

void BaseRxAnimator::Register() {
    BaseActionScript::Register();
    // An animator that manages its node's visibility and has an in starts out hidden.
    if (settings.deactiveAfterOut && HasIn()) Deactivate();
    for (const auto& other : settings.others) {
        if (!other) Log::Error("other null " + Describe());
    }
}

void BaseRxAnimator::OnCreated() {
    BaseActionScript::OnCreated();
    if (settings.resetOnStart) ResetAnim();
    ForEachOther([](BaseRxAnimator& other) {
        if (other.settings.resetOnStart) other.ResetAnim();
    });
}

void BaseRxAnimator::OnEnable() {
    // A positive count means that a step of this animator's own routine has just shown the node.
    // Starting here would replace the very run that is being stepped.
    if (!settings.startOnEnable || ownSteps_ > 0) return;
    if (settings.inThenOutOnStart) {
        Animator_InThenOut();
    } else {
        Animator_In();
    }
}

void BaseRxAnimator::DoAction() {
    BaseActionScript::DoAction();
    Animator_In();
}

void BaseRxAnimator::Animator_In() {
    if (turnOff) return Deactivate();
    Start(settings.inIncludeOut ? Leg::InThenOut : Leg::In, RunEnds::WhenDisabled);
}

void BaseRxAnimator::Animator_Out() {
    if (turnOff) return Deactivate();
    Start(Leg::Out, RunEnds::WhenDisabled);
}

// Tied to destruction rather than disabling, so the run goes on if the node is hidden between the
// two halves.
void BaseRxAnimator::Animator_InThenOut() { Start(Leg::InThenOut, RunEnds::WhenDestroyed); }

void BaseRxAnimator::StopAnim() {
    // The counter is raised as well, because a run stopped from within its own first step is not
    // in run_ yet. ReplaceRun sees the new number and disposes of it.
    ++runsStarted_;
    run_.Dispose();
}

void BaseRxAnimator::Start(Leg leg, RunEnds ends) {
    CheckRegister();
    // The old run has to end before Prepared sets the start pose, or it could still move the node.
    // ReplaceRun disposes once more, since the other animators started in between may have led
    // back to this one.
    run_.Dispose();
    ReplaceRun(Prepared(leg, ends), ends);
}

void BaseRxAnimator::ReplaceRun(const Completion& work, RunEnds ends) {
    run_.Dispose();
    // If the counter stands at 4, this run is number 5. Should its first step call Animator_In,
    // the counter becomes 6 and run_ already holds the newer run, so this one must not overwrite
    // it.
    const int number = ++runsStarted_;
    const Subscription run = work.Subscribe().AddTo(ends == RunEnds::WhenDisabled ? UntilDisabled() : UntilDestroyed());
    // Its first step may already have stopped it or started another.
    if (number == runsStarted_) {
        run_ = run;
    } else {
        run.Dispose();
    }
}

Subscription BaseRxAnimator::StartBeside(Routine routine) {
    // Not kept in run_, so neither StopAnim nor a new run ends it.
    return StartWorldRoutine(Drive(std::move(routine), false, RunEnds::WhenDisabled)).AddTo(UntilDisabled());
}

Completion BaseRxAnimator::IO_AnimatorIn() { return Prepared(Leg::In, RunEnds::WhenDestroyed); }
Completion BaseRxAnimator::IO_AnimatorOut() { return Prepared(Leg::Out, RunEnds::WhenDestroyed); }
Completion BaseRxAnimator::IO_AnimatorInThenOut() { return Prepared(Leg::InThenOut, RunEnds::WhenDestroyed); }

Completion BaseRxAnimator::Prepared(Leg leg, RunEnds ends) {
    // An out starts from whatever pose the node has now, so it neither resets nor pushes the in
    // toggles.
    if (leg != Leg::Out) {
        ResetAnim();
        const auto pushInToggles = [](BaseRxAnimator& animator) {
            if (animator.settings.toggleTrueOnIn) animator.SetToggle(true);
        };
        pushInToggles(*this);
        ForEachOther(pushInToggles);
    }
    // The others go through their public methods and keep their own runs. Their own settings, such
    // as turnOff, still apply, and disposing of this completion does not stop them.
    ForEachOther(leg == Leg::In    ? &BaseRxAnimator::Animator_In
                 : leg == Leg::Out ? &BaseRxAnimator::Animator_Out
                                   : &BaseRxAnimator::Animator_InThenOut);

    // Called on subscribing, which may be long after this call, so the animator is checked again
    // and an empty routine stands in if it is gone.
    const auto make = [self = Ref(this), leg, ends] {
        return self ? self->Drive(self->RoutineOf(leg), leg != Leg::In, ends) : Routine();
    };
    return MircoCoroutine() ? Completion::FromFrameRoutine(make) : Completion::FromRoutine(make);
}

Routine BaseRxAnimator::RoutineOf(Leg leg) {
    if (leg == Leg::InThenOut) return ThisDoAnimate_InThenOut();
    // With reverse set, In gives true != true and so plays the out routine, while Out gives false
    // != true and plays the in. InThenOut is not affected.
    return (leg == Leg::In) != settings.reverse ? ThisDoAnimate_In() : ThisDoAnimate_Out();
}

// The kind's routine is stepped by hand, because what it does to its own node has to be told from what others do:
// showing the node must not start the animation again, and hiding it must not lose the out toggles.
Routine BaseRxAnimator::Drive(Routine routine, bool pushesOutToggles, RunEnds ends) {
    const Activity run;
    for (;; co_await NextFrame()) {
        // The guard lives for one pass of the loop body and is released before the wait for the
        // next frame, so changes made by others between steps do not count as own.
        const CycleGuard ownStep(ownSteps_);
        const bool wasRunning = IsActiveAndEnabled();
        if (routine.Step(run, Routine::Pass::Main)) break;
        // Ends the run only if this very step switched the component off. Leaving the loop here,
        // before the next wait, still reaches the out toggles below. A component that was already
        // inactive before the step keeps running.
        if (ends == RunEnds::WhenDisabled && wasRunning && !IsActiveAndEnabled()) break;
    }
    if (pushesOutToggles) OrvikExtensions::OnChanged(settings.toggleOnOut, settings.toggleOutValue);
}

Routine BaseRxAnimator::DoAnimate_InThenOut() {
    ForEachOther(&BaseRxAnimator::Animator_InThenOut);
    // The awaiting routine owns this one, so run_ stays untouched, no pose is reset and no out
    // toggles are pushed.
    co_await Drive(ThisDoAnimate_InThenOut(), false, RunEnds::WhenDestroyed);
}

Routine BaseRxAnimator::InAndThenOut() {
    co_await ThisDoAnimate_In();
    co_await ThisDoAnimate_Out();
}

void BaseRxAnimator::SetActiveIfManaged(bool active) {
    if (settings.deactiveAfterOut) GetNode().SetActive(active);
}

void BaseRxAnimator::ResetAnimation(bool setActive) {
    if (setActive) Activate();
    // Tweens outlive a stopped run and would otherwise pull the node away from the pose that an
    // override sets next.
    Tweens::Kill(GetNode());
    ForEachOther(&BaseRxAnimator::ResetAnim);
}

void BaseRxAnimator::SetAtAnimationIn(bool setActive) {
    if (setActive) Activate();
    Tweens::Kill(GetNode());
    // The others take the pose through the form without an argument, so setActive is not passed on
    // to them.
    ForEachOther([](BaseRxAnimator& other) { other.SetAtAnimationIn(); });
}

void BaseRxAnimator::SetAtIn(bool active) {
    // A kind notes its end-of-in pose while registering, so that must come before the pose is
    // applied.
    CheckRegister();
    SetAtAnimationIn(active);
}

void BaseRxAnimator::DestroyIdle() {
    ForEachOther(&BaseRxAnimator::DestroyIdle);
    ResetAnim();
    Deactivate();
}

void BaseRxAnimator::ForEachOther(const std::function<void(BaseRxAnimator&)>& visit) {
    // The lists of others may form a ring, so the guard is held for the whole walk.
    const CycleGuard guard(depth_);
    ForEachPresent(settings.others, std::cref(visit), "");
}

void BaseRxAnimator::SetToggle(bool value) { OrvikExtensions::OnChanged(settings.toggleScripts, value); }
void BaseRxAnimator::SetIndexBindings(int value) { OrvikExtensions::OnChanged(settings.indexBindings, value); }

void BaseRxAnimator::InvokeAfterInAction() {
    // Taken out before it is called, so it runs once and may itself set the action for the next
    // in.
    if (const Action action = std::exchange(afterAnimationInAction_, nullptr)) action();
}

void BaseRxAnimator::InvokeCallBack() {
    if (const auto parameter = settings.AfterInCallBack())
        SubjectController::OnPointParameterCallBack().Publish(*parameter);
}

void BaseRxAnimator::RestartParticles(const ParticleSystems& systems) {
    ForEachPresent(systems, [](ParticleSystem& particles) {
        particles.GetNode().SetActive(true);
        // Stopped first, so that a system already playing starts again.
        particles.Stop();
        particles.Play();
    });
}

void BaseRxAnimator::HideParticles(const ParticleSystems& systems) {
    ForEachPresent(systems, [](ParticleSystem& particles) { particles.GetNode().SetActive(false); });
}

void BaseRxAnimator::TriggerStopParticle() { ForEachPresent(settings.onStartParticleSystems, &ParticleSystem::Stop); }

void BaseRxAnimator::TriggerAfterInParticle(float delay) {
    if (settings.afterInParticleSystems.empty()) return;
    if (delay > 0) {
        // A delay of 0.5 schedules the same method with 0, which then takes the branch below.
        After(delay, [this] { TriggerAfterInParticle(0); });
        return;
    }
    ForEachPresent(settings.afterInParticleSystems, [](ParticleSystem& particles) {
        particles.GetNode().SetActive(true);
        particles.Play();
    });
}

void BaseRxAnimator::StartInSound(float delay) {
    if (GetNode().ActiveInHierarchy()) PlaySounds(settings.animInClip, settings.animInSound, delay);
}

void BaseRxAnimator::StartOutSound(float delay) {
    if (GetNode().ActiveInHierarchy()) PlaySounds(settings.animOutClip, settings.animOutSound, delay);
}

void BaseRxAnimator::StartInSoundAt(WhenSoundStart moment, float delay) {
    if (settings.whenSoundStartIn == moment) StartInSound(delay);
}

void BaseRxAnimator::PlaySounds(const AudioClip& clip, int sound, float delay) {
    if (!clip && sound == 0) return;
    // Copies the clip and the number, as it may run after this call has returned.
    const auto play = [clip, sound] {
        if (clip) AudioManager().Play(clip, 1);
        AudioManager().Play(sound);
    };
    if (delay > 0) {
        After(delay, play);
    } else {
        play();
    }
}

}  // namespace Orvik

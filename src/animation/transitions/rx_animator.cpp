/*
 * Moves, scales and fades a node between a rest pose and the far ends of its legs. Registration
 * records the rest pose; a reset puts the node where its in starts, the in legs lead back to rest
 * and the out legs lead away. The routines are built from two halves, `PlayIn` and `PlayOut`,
 * which start their legs together and then wait by the clock, not for the tweens. `state` links
 * the halves: it tells a fade-in that ends late whether an out has taken over.
 */
#include "animation/transitions/rx_animator.h"

#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace Orvik {
namespace {

/// The other types leave the node where it is.
bool MovesOut(const RxAnimatorMove& leg) {
    return leg.active &&
           (leg.type == AnimatorMoveType::SpecificPosition || leg.type == AnimatorMoveType::LocationManager);
}

}  // namespace

ENGINE_REGISTER(RxAnimator);

void RxAnimator::Register() {
    BaseRxAnimator::Register();
    position_ = MoveTarget(GetNode());
    // The rest pose must be taken before the reset below, which may move the node off it.
    startPos_ = position_.Position();
    startScale_ = GetNode().LocalScale();
    if (fadeIn.active || fadeOut.active) alpha_ = AlphaTarget::Of(GetNode());
    startAlpha_ = alpha_.Alpha();
    if (resetAnimOnStart) ResetAnim();
}

// The legs' completion callbacks use this object, so their tweens end with it.
void RxAnimator::OnDestroy() { Tweens::Kill(GetNode()); }

void RxAnimator::LogCustom() {
    ResetAnim();
    Animator_In();
}

// Poses

void RxAnimator::ResetAnimation(bool setActive) {
    // The rest pose has to be recorded before it can be restored.
    CheckRegister();
    BaseRxAnimator::ResetAnimation(setActive);
    state = RxAnimatorState::Reset;
    // A fade still running would overwrite the alphas set below.
    KillFades();
    ResetPosition();
    ResetScale();
    ResetAlpha();
    TurnOffStartParticle();
}

void RxAnimator::ResetPosition() {
    // Without an in move, only an out that carries the node away calls for a return to rest.
    if (!moveIn.active) {
        if (MovesOut(moveOut)) position_.SetPosition(startPos_);
    } else if (moveIn.type == AnimatorMoveType::SpecificPosition) {
        position_.SetPosition(moveIn.value);
    } else if (moveIn.type == AnimatorMoveType::LocationManager) {
        // If the place is missing, the node stays where it is.
        GetNode().SetLocalPosition(moveIn.LocationBeside(GetNode()).value_or(GetNode().LocalPosition()));
    }

    // The out leg takes its target from `value`, so the place is looked up afresh at each reset.
    // If it is missing, the last value stands.
    if (moveOut.active && moveOut.type == AnimatorMoveType::LocationManager) {
        moveOut.value = moveOut.LocationBeside(GetNode()).value_or(moveOut.value);
    }
}

void RxAnimator::ResetScale() {
    // In reverse, the node starts at its rest scale even when the in has a scale leg.
    if (scaleIn.active && !settings.reverse) {
        GetNode().SetLocalScale(scaleIn.value);
    } else if (scaleOut.active || settings.reverse) {
        GetNode().SetLocalScale(startScale_);
    }
}

void RxAnimator::ResetAlpha() {
    if (fadeIn.active) {
        SetAlphas(fadeIn.value, fadeIn.value);
    } else if (fadeOut.active) {
        // With no fade in the in to undo an earlier fade out, the reset does it at once.
        SetAlphas(startAlpha_, 1);
    }

    if (fadeIn.BlocksTaps()) {
        alpha_.SetTakesTaps(false);
    } else {
        GiveTapsBack();
    }
}

void RxAnimator::SetAtAnimationIn(bool setActive) {
    CheckRegister();
    BaseRxAnimator::SetAtAnimationIn(setActive);
    state = RxAnimatorState::Idle;
    KillFades();
    if (moveIn.active) position_.SetPosition(startPos_);
    if (scaleIn.active) GetNode().SetLocalScale(startScale_);
    SetAlphas(startAlpha_, 1);
    GiveTapsBack();
    RestartParticles(onStartParticleSystems);
}

void RxAnimator::SetAlphas(float own, float ofRenderers) {
    alpha_.SetAlpha(own);
    // Replaces the whole colour, so a tinted sprite turns white.
    ForEachPresent(fadeRenderers, [&](SpriteRenderer& sprite) { sprite.color = Color::White.WithAlpha(ofRenderers); });
}

void RxAnimator::KillFades() {
    alpha_.KillTweens();
    for (const auto& sprite : fadeRenderers) Tweens::Kill(sprite);
}

void RxAnimator::GiveTapsBack() {
    // When neither fade blocks taps, the setting is left as it was.
    if (fadeIn.BlocksTaps() || fadeOut.BlocksTaps()) alpha_.SetTakesTaps(true);
}

// Routines

Routine RxAnimator::ThisDoAnimate_In() {
    co_await PlayIn();
    InvokeCallBack();
    // Cleared before the action runs, so its handlers find the animator idle.
    busy = false;
    state = RxAnimatorState::Idle;
    afterInAction.Invoke();
}

Routine RxAnimator::ThisDoAnimate_Out() {
    co_await PlayOut();
    SetActiveIfManaged(false);
    busy = false;
    state = RxAnimatorState::Reset;
}

Routine RxAnimator::ThisDoAnimate_InThenOut() {
    co_await PlayInAndOut();
    SetActiveIfManaged(false);
    busy = false;
    state = RxAnimatorState::Reset;
    HideParticles(onStartParticleSystems);
    co_await PlayNext();
}

Routine RxAnimator::ThisDoAnimate_InThenOutIdle() {
    CheckRegister();
    if (settings.nextInThenOut) settings.nextInThenOut->ResetAnim();
    co_await RealSeconds(inThenOutIdleDelay);
    // Has no end of its own. The chained animator is awaited, so it finishes before the next round
    // resets this one.
    while (true) {
        ResetAnim();
        co_await PlayInAndOut();
        co_await PlayNext();
    }
}

Routine RxAnimator::PlayIn() {
    CheckRegister();
    TriggerStartParticle();
    co_await RealSeconds(settings.DelayBeforeIn());

    SetActiveIfManaged(true);
    StartInSoundAt(WhenSoundStart::OnStartAnim);
    if (HasIn()) {
        busy = true;
        state = RxAnimatorState::MovingIn;
    }
    StartInLegs();

    // The legs run side by side, so the longest decides: a move of 0.3 with a delay of 0.2 and a
    // fade of 0.3 with 0.1 after it give 0.5, not 0.9.
    const float wait = std::max({moveIn.Share(), scaleIn.Share(), fadeIn.Share()});
    TriggerAfterInParticle(wait - settings.particleTimeAdjust);
    co_await RealSeconds(wait);
}

Routine RxAnimator::PlayOut() {
    CheckRegister();
    co_await RealSeconds(settings.delayAfterOut);

    StartOutSound();
    if (HasOut()) {
        busy = true;
        // Set before the legs start, so that a fade-in ending from here on does not give back the
        // taps that the out takes away.
        state = RxAnimatorState::MovingOut;
        co_await NextFrame();
    }
    StartOutLegs();
    co_await RealSeconds(std::max({moveOut.Share(), scaleOut.Share(), fadeOut.Share()}));
}

Routine RxAnimator::PlayInAndOut() {
    co_await PlayIn();
    InvokeCallBack();
    // Unlike after a plain in, `busy` has not been cleared when this runs.
    afterInAction.Invoke();
    co_await PlayOut();
}

Routine RxAnimator::PlayNext() {
    return settings.nextInThenOut ? settings.nextInThenOut->DoAnimate_InThenOut() : Routine();
}

// Legs

void RxAnimator::StartInLegs() {
    using enum WhenSoundStart;
    if (moveIn.active) {
        // Given the leg's delay so that it falls together with the start of the movement; the
        // start sounds of scale and fade are given none.
        StartInSoundAt(OnStartMove, moveIn.delay);
        StartMove(moveIn, startPos_).OnComplete(WhileAlive([this] { StartInSoundAt(OnFinishMove); }));
    }
    if (scaleIn.active) {
        StartInSoundAt(OnStartScale);
        scaleIn.Pace(Tweens::Scale(GetNode(), startScale_, scaleIn.time)).OnComplete(WhileAlive([this] {
            StartInSoundAt(OnFinishScale);
        }));
    }
    if (fadeIn.active) {
        StartInSoundAt(OnStartFade);
        StartFade(fadeIn, startAlpha_, 1).OnComplete(WhileAlive([this] { FinishFadeIn(); }));
    }
}

void RxAnimator::FinishFadeIn() {
    // An out that began meanwhile has the last word on taps.
    const bool isShown = state == RxAnimatorState::MovingIn || state == RxAnimatorState::Idle;
    if (isShown) GiveTapsBack();
    StartInSoundAt(WhenSoundStart::OnFinishFade);
}

void RxAnimator::StartOutLegs() {
    if (MovesOut(moveOut)) StartMove(moveOut, moveOut.value);
    if (scaleOut.active) {
        // A pop goes there and back in two passes of half the time: 0.3 seconds become 0.15 each
        // way.
        const int passes = scaleOut.pop ? 2 : 1;
        scaleOut.Pace(Tweens::Scale(GetNode(), scaleOut.value, scaleOut.time / passes))
            .SetLoops(passes, Tween::Loop::Yoyo);
    }
    if (fadeOut.active) {
        if (fadeOut.turnOffRayCast) alpha_.SetTakesTaps(false);
        StartFade(fadeOut, fadeOut.value, fadeOut.value);
    }
}

Tween RxAnimator::StartMove(const RxAnimatorMove& leg, Vec3 to) {
    return leg.Lead(position_.MoveTo(to, leg.time), GetNode(), updatePoses);
}

Tween RxAnimator::StartFade(const RxAnimatorFade& leg, float own, float ofRenderers) {
    leg.FadeAlong(fadeRenderers, ofRenderers);
    // Only the node's own fade is returned, so a completion callback hangs on that one and not on
    // the sprites' fades.
    return leg.Pace(alpha_.FadeTo(own, leg.time));
}

}  // namespace Orvik

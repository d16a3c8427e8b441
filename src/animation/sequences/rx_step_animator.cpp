/*
 * Plays a range of steps in order, where one step can scale, fade and move the node at the same
 * time. `StartAnim` or `Animator_InThenOut` sets `From` and `To`, which `ThisDoAnimate_In` reads
 * as it hands the steps to `PlayStep`. A step either starts tweens and waits for the longest leg,
 * or, with `moveTowards`, waits for `HomeIn` to finish. `Register` must have run first, as it sets
 * up the position and alpha targets that the legs and a reset use.
 */
#include "animation/sequences/rx_step_animator.h"

#include "animation/core/timed_loop.h"
#include "binding/core/toggle_script.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kLeastAcceleration = 0.1f;

}  // namespace

ENGINE_REGISTER(BaseRxStepAnimator, StepAnimatorData, RxStepAnimator);
ENGINE_REGISTER_METHODS(BaseRxStepAnimator, StartAnim2);

void BaseRxStepAnimator::StartAnim(int fromStep, int toStep) {
    From = fromStep;
    To = toStep;
    BaseRxAnimator::Animator_In();
}

void RxStepAnimator::Register() {
    BaseRxStepAnimator::Register();
    position_ = MoveTarget(GetNode());
    const bool fades = std::ranges::any_of(steps, [](const StepAnimatorData& step) { return step.fade.active; });
    if (fades) alpha_ = AlphaTarget::Of(GetNode());
}

void RxStepAnimator::Animator_InThenOut() {
    From = 0;
    // An empty list gives -1, and then the step loop does not run.
    To = Count(steps) - 1;
    BaseRxStepAnimator::Animator_InThenOut();
}

void RxStepAnimator::ResetAnimation(bool setActive) {
    CheckRegister();
    BaseRxStepAnimator::ResetAnimation(setActive);
    state = RxAnimatorState::Reset;
    alpha_.KillTweens();
    for (const auto& sprite : fadeRenderers) Tweens::Kill(sprite);
    if (!useCurrentPos) MovesInWorld() ? GetNode().SetPosition(startPos) : position_.SetPosition(startPos);
    if (!useCurrentScale) GetNode().SetLocalScale(startScale);
    TurnOffStartParticle();
}

void RxStepAnimator::SetAtAnimationIn(bool setActive) {
    BaseRxStepAnimator::SetAtAnimationIn(setActive);
    ResetAnim();
}

Routine RxStepAnimator::ThisDoAnimate_In() {
    CheckRegister();
    TriggerStartParticle();
    co_await RealSeconds(settings.DelayBeforeIn());
    StartInSoundAt(WhenSoundStart::OnStartAnim);
    SetActiveIfManaged(true);
    // Both ends count, and an index outside the list stops the loop: 1 to 5 with three steps plays
    // 1 and 2.
    for (int i = From; i <= To && HasIndex(steps, i); ++i) co_await PlayStep(steps[i]);

    // Set before the callback, which thus finds an animator that is already idle.
    busy = false;
    state = RxAnimatorState::Idle;
    InvokeCallBack();
    TriggerStopParticle();
    co_await RealSeconds(settings.delayAfterOut);
    OrvikExtensions::OnChanged(settings.toggleOnOut, settings.toggleOutValue);
    SetActiveIfManaged(false);
    if (settings.deactiveAfterOut) ResetAnim();
}

Routine RxStepAnimator::PlayStep(StepAnimatorData step) {
    if (step.move.active || step.fade.active || step.scale.active) {
        busy = true;
        state = RxAnimatorState::MovingIn;
    }
    if (step.scale.active) StartScale(step.scale);
    if (step.fade.active) StartFade(step.fade);
    if (step.move.active) StartInSoundAt(WhenSoundStart::OnStartMove, step.move.delay);

    // Homing has no fixed length, so the step ends on arrival without waiting for a fade or scale
    // still running.
    if (moveTowards) {
        if (step.move.active) co_await HomeIn(step.move);
        TriggerAfterInParticle(0);
        co_return;
    }
    if (step.move.active) StartMove(step.move);
    const float wait = std::max({step.move.Share(), step.fade.Share(), step.scale.Share()});
    // The particle leads the end of the step by the adjustment: a wait of 0.8 with an adjustment
    // of 0.1 passes 0.7.
    TriggerAfterInParticle(wait - settings.particleTimeAdjust);
    co_await RealSeconds(wait);
}

void RxStepAnimator::StartScale(const RxAnimatorScale& leg) {
    StartInSoundAt(WhenSoundStart::OnStartScale, leg.delay);
    leg.Pace(Tweens::Scale(GetNode(), leg.value, leg.time))
        .SetLoops(leg.pop ? 2 : 1, Tween::Loop::Yoyo)
        .OnComplete(WhileAlive([this] { StartInSoundAt(WhenSoundStart::OnFinishScale); }));
}

void RxStepAnimator::StartFade(const RxAnimatorFade& leg) {
    StartInSoundAt(WhenSoundStart::OnStartFade, leg.delay);
    // `givesTaps` is copied, because `leg` belongs to a step that may be gone when the fade
    // completes.
    leg.Pace(alpha_.FadeTo(leg.value, leg.time)).OnComplete(WhileAlive([this, givesTaps = leg.turnOffRayCast] {
        if (givesTaps) alpha_.SetTakesTaps(true);
        StartInSoundAt(WhenSoundStart::OnFinishFade);
    }));
    leg.FadeAlong(fadeRenderers, 1);
}

void RxStepAnimator::StartMove(const RxAnimatorMove& leg) {
    Node& node = GetNode();
    const Vec3 to =
        position_.IsUi() ? leg.GetTargetRt(node, moveLocal, startPos) : leg.GetTarget(node, moveLocal, startPos);
    const Tween move = MovesInWorld() ? Tweens::Move(node, to, leg.time) : position_.MoveTo(to, leg.time);
    leg.Lead(move, node, updatePoses).OnComplete(WhileAlive([this] { StartInSoundAt(WhenSoundStart::OnFinishMove); }));
}

Routine RxStepAnimator::HomeIn(RxAnimatorMove leg) {
    co_await WaitIfPositive(leg.delay);
    const Ref<Node> anchor = ScreenRoot().GetLocation(leg.locationEnum);
    if (!IsPresent(anchor, "null target")) co_return;

    for (float pace = speed; anchor; co_await NextFrame()) {
        const Vec2 from(GetNode().Position());
        const Vec2 to(anchor->Position());
        if (glm::distance(from, to) <= kArrivalDistance) break;
        // Only x and y are followed, and z becomes 0.
        GetNode().SetPosition(Vec3(MoveTowards(from, to, pace * Time::Delta()), 0));
        // Speeds up after each move: from a pace of 5, an acceleration of 10 over 0.1 s gives 6
        // for the next frame.
        if (moveTowardVelocity > kLeastAcceleration) pace += moveTowardVelocity * Time::Delta();
    }
}

}  // namespace Orvik

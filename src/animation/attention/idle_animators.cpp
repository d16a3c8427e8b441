/*
 * Keeps nodes in idle motion: BaseRxLoopAnimator starts the loop beside its short in and holds it
 * in loop_, and the two kinds below supply the motion. RxIdleAnimator gives each channel a Swing,
 * whose clock is advanced every frame and whose blend the Draw methods turn into a pose. Its loops
 * end through stop_, which a reset sets and which they check between frames. The scale sequence
 * chains tweens instead, and kills them on a reset or a disabling.
 */
#include "animation/attention/idle_animators.h"

#include "engine/tween/tweens.h"

namespace Orvik {

ENGINE_REGISTER(BaseRxLoopAnimator, RxIdleAnimator, ScaleSequenceData, RxIdleScaleSequenceAnimator);

Routine BaseRxLoopAnimator::ThisDoAnimate_In() {
    // The old loop has to end before the reset, or it could draw over the start pose. StopLoop
    // also clears busy, so SetLooping(true) comes after it.
    StopLoop();
    ResetAnim();
    SetLooping(true);
    loop_ = StartBeside(DoAnimate_Loop());
    co_await NextFrame();
}

Routine BaseRxLoopAnimator::ThisDoAnimate_Out() {
    StopLoop();
    co_await NextFrame();
    ResetAnim();
}

void BaseRxLoopAnimator::SetLooping(bool looping) {
    busy = looping;
    state = looping ? RxAnimatorState::MovingIn : RxAnimatorState::Idle;
}

void BaseRxLoopAnimator::StopLoop() {
    loop_.Dispose();
    SetLooping(false);
}

/// The clock of one channel.
class RxIdleAnimator::Swing {
public:
    explicit Swing(float period, float startShare = 0) : period_(period), elapsed_(startShare * period) {}

    /// True when that ended a period.
    bool Advance(float seconds) {
        elapsed_ += seconds;
        // Landing exactly on the period is not yet its end. With a period of 1, a step from 0.95
        // to 1.05 wraps to 0.05, which PingPong shows as 0.95 on the way back. A period of 0 never
        // turns round.
        if (elapsed_ <= period_) return false;
        elapsed_ = Wrap(elapsed_, period_);
        onWayBack_ = period_ > 0 && !onWayBack_;
        return true;
    }

    float Blend(AnimatorLoopType type, const Curve& curve) const {
        const float share = TimeFraction(elapsed_, period_);
        return curve.Evaluate(onWayBack_ && type == AnimatorLoopType::PingPong ? 1 - share : share);
    }

private:
    float period_;
    float elapsed_;
    bool onWayBack_ = false;
};

void RxIdleAnimator::Register() {
    BaseRxLoopAnimator::Register();
    originSize_ = GetNode().LocalScale();
    startRotation_ = GetNode().LocalEulerAngles();
    alpha_ = AlphaTarget::Of(GetNode());
    startAlpha_ = alpha_.Alpha();
}

void RxIdleAnimator::ResetAnimation(bool setActive) {
    // The pose below comes from what Register recorded; before that, startAlpha_ is 0 and would
    // make the node transparent.
    CheckRegister();
    BaseRxLoopAnimator::ResetAnimation(setActive);
    stop_ = true;
    SetActiveIfManaged(false);
    if (move) GetNode().SetLocalPosition(moveFrom);
    GetNode().SetLocalScale(scale ? scaleFrom : originSize_);
    alpha_.SetAlpha(fade ? fadeFrom : startAlpha_);
    GetNode().SetLocalEulerAngles(startRotation_);
}

// Its own reset may hide the node, so the run cannot end with a disabling.
void RxIdleAnimator::Animator_In() { ReplaceRun(IO_AnimatorIn(), RunEnds::WhenDestroyed); }

void RxIdleAnimator::Animator_Out() {
    StopLoop();
    BaseRxLoopAnimator::Animator_Out();
    ResetAnim();
}

Routine RxIdleAnimator::DoAnimate_Loop() {
    const Clock clock = unscaledTime ? Clock::Real : Clock::Scaled;
    // The node waits out the delay at its starting place: with the default path, a startFrom of
    // 0.25 puts it at x 2.5.
    if (move) DrawPosition(Swing(moveTime, startFrom));
    co_await Seconds(settings.DelayBeforeIn(), clock);
    SetActiveIfManaged(true);
    // Cleared only now, which is why a reset during the delay does not stop the loop.
    stop_ = false;
    co_await Play(clock, Channels::All);
}

Routine RxIdleAnimator::ThisDoAnimate_InThenOut() {
    StopLoop();
    ResetAnim();
    stop_ = false;
    SetLooping(true);
    SetActiveIfManaged(true);
    co_await Seconds(settings.DelayBeforeIn());
    co_await Play(Clock::Scaled, Channels::InPlace);
}

Routine RxIdleAnimator::Play(Clock clock, Channels channels) {
    co_await (idleTime < 0 ? SwingChannels(clock, channels) : Pulse(clock));
    ResetAnim();
    SetLooping(false);
}

Routine RxIdleAnimator::SwingChannels(Clock clock, Channels channels) {
    struct Channel {
        // Refers to the live setting, so a channel can be switched during the loop; while it is
        // off, its clock stands still.
        const bool& isOn;
        Swing swing;
        void (RxIdleAnimator::*draw)(const Swing&);
    };
    const bool all = channels == Channels::All;
    const float start = all ? startFrom : 0;
    std::vector<Channel> swinging{{scale, Swing(scaleTime, start), &RxIdleAnimator::DrawScale},
                                  {fade, Swing(fadeTime, start), &RxIdleAnimator::DrawAlpha},
                                  {rotate, Swing(rotateTime, start), &RxIdleAnimator::DrawRotation}};
    if (all) swinging.push_back({move, Swing(moveTime, start), &RxIdleAnimator::DrawPosition});

    for (int periods = 0; !stop_; co_await NextFrame()) {
        for (auto& [isOn, swing, draw] : swinging) {
            if (!isOn) continue;
            // Advance comes first so that the clock moves whatever loopCount is. With a scaleTime
            // of 1, a fadeTime of 1.5 and a loopCount of 3, periods end at about 1, 1.5 and 2
            // seconds, and the last one returns before drawing; Play then resets the pose.
            if (swing.Advance(Time::Delta(clock)) && loopCount > 0 && ++periods >= loopCount) co_return;
            (this->*draw)(swing);
        }
        if (all && rotateAdd) Spin();
    }
}

Routine RxIdleAnimator::Pulse(Clock clock) {
    for (Swing swing(idleTime); !stop_; co_await NextFrame()) {
        if (swing.Advance(Time::Delta(clock)) && settings.delayAfterOut > 0) {
            GetNode().SetLocalScale(scaleTo);
            alpha_.SetAlpha(fadeTo);
            co_await Seconds(settings.delayAfterOut, clock);
        }
        DrawScale(swing);
        DrawAlpha(swing);
    }
}

void RxIdleAnimator::DrawScale(const Swing& swing) {
    GetNode().SetLocalScale(Lerp(scaleFrom, scaleTo, swing.Blend(scaleLoopType, scaleCurve)));
}

void RxIdleAnimator::DrawAlpha(const Swing& swing) {
    alpha_.SetAlpha(Lerp(fadeFrom, fadeTo, swing.Blend(fadeLoopType, fadeCurve)));
}

void RxIdleAnimator::DrawRotation(const Swing& swing) {
    GetNode().SetLocalEulerAngles(Lerp(rotateFrom, rotateTo, swing.Blend(rotateLoopType, rotateCurve)));
}

void RxIdleAnimator::DrawPosition(const Swing& swing) {
    GetNode().SetLocalPosition(Lerp(moveFrom, moveTo, swing.Blend(moveLoopType, moveCurve)));
}

void RxIdleAnimator::Spin() {
    const std::array axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    const Vec3 axis = axes.at(static_cast<int>(rotateCoordinate));
    // Multiplying on the right turns the node about its own axis; at 5 degrees a second, a frame
    // of 0.02 seconds adds 0.1 degrees.
    GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(rotateSpeed * Time::Delta(), axis));
}

void RxIdleScaleSequenceAnimator::ResetAnimation(bool setActive) {
    BaseRxLoopAnimator::ResetAnimation(setActive);
    Tweens::Kill(this);
    if (Count(sequences) > 1) SetScale(sequences[0].value);
}

void RxIdleScaleSequenceAnimator::OnDisable() {
    BaseRxLoopAnimator::OnDisable();
    Tweens::Kill(this);
}

Routine RxIdleScaleSequenceAnimator::DoAnimate_Loop() {
    using Self = RxIdleScaleSequenceAnimator;
    CheckRegister();
    SetActiveIfManaged(true);
    co_await Seconds(settings.DelayBeforeIn());
    // Starts at 1 because the reset already shows entry 0; three entries then run 1, 2, 0, 1. With
    // fewer than two there is nothing to go between, so the loop ends.
    for (int next = 1; Count(sequences) > 1; next = SafeModulo(next + 1, Count(sequences))) {
        const ScaleSequenceData& key = sequences[next];
        co_await Tweens::Property(Ref(this), &Self::Scale, &Self::SetScale, key.value, key.time).SetEase(key.curve);
    }
    SetLooping(false);
}

}  // namespace Orvik

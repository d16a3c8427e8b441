/*
 * Animates two kinds of size, a camera's zoom and a rectangle's extent. The camera kind works
 * through Size, which picks the field in use, and both directions meet in Zoom. The rectangle kind
 * sends both directions through Resize, towards the size recorded by Register, and keeps busy and
 * state itself in PlayIn and PlayOut.
 */
#include "animation/channels/size_animators.h"

#include "animation/core/timed_loop.h"
#include "core/audio/short_hand.h"
#include "engine/render/camera.h"

namespace Orvik {

ENGINE_REGISTER(RxAnimatorCameraSize, RxResizeAnimator);

// Returns a reference to the camera's own field, so callers can write through it; cam must be
// present.
float& RxAnimatorCameraSize::Size() const { return cam->orthographic ? cam->orthographicSize : cam->fieldOfView; }

void RxAnimatorCameraSize::SetSize(float size) const {
    if (cam) Size() = size;
}

void RxAnimatorCameraSize::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    SetSize(from);
}

void RxAnimatorCameraSize::SetAtAnimationIn() {
    BaseRxAnimator::SetAtAnimationIn(false);
    SetSize(to);
}

void RxAnimatorCameraSize::Reset() {
    if (cam) return;
    cam = GetComponent<Camera>();
    if (!cam) return;
    // A camera of size 5 gives a from of 5 and a to of 6.
    from = Size();
    to = from + 1;
}

Routine RxAnimatorCameraSize::ThisDoAnimate_InThenOut() {
    co_await ZoomIn(0);
    co_await ZoomOut(0);
}

Routine RxAnimatorCameraSize::ZoomIn(int sound) {
    co_await WaitIfPositive(settings.DelayBeforeIn());
    SetSize(from);
    co_await Zoom(to, timeIn, curveIn, sound);
}

Routine RxAnimatorCameraSize::ZoomOut(int sound) { return Zoom(from, timeOut, curveOut, sound); }

Routine RxAnimatorCameraSize::Zoom(float target, float seconds, Curve curve, int sound) {
    if (!IsPresent(cam)) co_return;
    if (sound != 0) ShortHand::PlaySound(sound);
    // Starts from the present size, so an out that follows an unfinished in does not jump. ZoomIn
    // sets from beforehand to get a fixed start.
    const float start = Size();
    co_await TimedBlend(seconds, FirstStep::NextFrame,
                        [&](float share) { SetSize(Lerp(start, target, curve.Evaluate(share))); });
}

void RxResizeAnimator::Register() {
    BaseRxAnimator::Register();
    originSize_ = GetNode().SizeDelta();
}

void RxResizeAnimator::ResetAnimation(bool setActive) {
    // The original size must be recorded before this reset overwrites it, or later animations
    // would end at ResizeInSize.
    CheckRegister();
    BaseRxAnimator::ResetAnimation(setActive);
    GetNode().SetSizeDelta(ResizeInSize);
}

Routine RxResizeAnimator::ThisDoAnimate_In() {
    co_await PlayIn();
    // Done here and not in PlayIn, so that an in-then-out stays busy between its halves.
    busy = false;
    state = RxAnimatorState::Idle;
}

Routine RxResizeAnimator::ThisDoAnimate_Out() {
    CheckRegister();
    busy = true;
    state = RxAnimatorState::MovingOut;
    co_await PlayOut();
}

Routine RxResizeAnimator::ThisDoAnimate_InThenOut() {
    co_await PlayIn();
    co_await PlayOut();
}

Routine RxResizeAnimator::PlayIn() {
    CheckRegister();
    busy = true;
    state = RxAnimatorState::MovingIn;
    SetActiveIfManaged(true);
    co_await Seconds(settings.DelayBeforeIn());
    co_await Resize(ResizeInSize, ResizeInTime, ResizeInDelay, ResizeInDelayAfter);
}

Routine RxResizeAnimator::PlayOut() {
    co_await Seconds(settings.delayAfterOut);
    co_await Resize(ResizeOutSize, ResizeOutTime, ResizeOutDelay, ResizeOutDelayAfter);
    state = RxAnimatorState::Reset;
    SetActiveIfManaged(false);
    busy = false;
}

Routine RxResizeAnimator::Resize(Vec2 from, float seconds, float delay, float delayAfter) {
    co_await Seconds(delay);
    // Halfway from (0, 0) to an original (200, 100), the size is (100, 50).
    co_await TimedBlend(seconds, FirstStep::NextFrame,
                        [&](float share) { GetNode().SetSizeDelta(Lerp(from, originSize_, share)); });
    co_await Seconds(delayAfter);
}

}  // namespace Orvik

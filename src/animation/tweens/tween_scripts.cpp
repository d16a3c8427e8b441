/*
 * Plays a scale, an endless back-and-forth move or a single flight along an arc on the script's
 * own node. The first two hand the motion to engine tweens, while the flight is a routine that
 * sets the position itself. `ResetTween` puts the node back where its motion begins.
 */
#include "animation/tweens/tween_scripts.h"

#include "animation/core/timed_loop.h"
#include "engine/tween/tweens.h"
#include "foundation/collections/present_entries.h"
#include "foundation/maths/vector_helpers.h"
#include "foundation/timing/value_routines.h"

namespace Orvik {

ENGINE_REGISTER(TweenScaleScript, TweenScript, CurveTweenScript);

void TweenScaleScript::Tween() {
    BaseTweenScript::Tween();
    GetNode().SetLocalScale(from);
    // The scale is already `from` during the delay. Two yoyo loops are one way out and one back,
    // so with `time` 1 the node is at `from` again after 2 seconds.
    Tweens::Scale(GetNode(), to, time).SetEase(ease).SetDelay(delay).SetLoops(yoyo ? 2 : 1, Tween::Loop::Yoyo);
}

void TweenScaleScript::ResetTween() {
    BaseTweenScript::ResetTween();
    GetNode().SetLocalScale(from);
}

void TweenScript::Tween() {
    BaseTweenScript::Tween();
    if (!fromStartPos) return Shuttle();
    GetNode().SetLocalPosition(startPos_);
    Tweens::LocalMove(GetNode(), to1, OrvikExtensions::CalculateTime(startPos_, to1, speed))
        .SetEase(Ease::Linear)
        .OnComplete(WhileAlive([this] { Shuttle(); }));
}

void TweenScript::Shuttle() {
    // The move from the start position ends at `to1` too, so taking over from it causes no jump.
    GetNode().SetLocalPosition(to1);
    Tweens::LocalMove(GetNode(), to2, OrvikExtensions::CalculateTime(to1, to2, speed))
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void TweenScript::ResetTween() {
    BaseTweenScript::ResetTween();
    GetNode().SetLocalPosition(startPos_);
}

void CurveTweenScript::Tween() {
    // Showing the node starts it on enable, and that must not start the `others` twice.
    if (showingItself_) return;
    BaseTweenScript::Tween();
    if (deactive) {
        showingItself_ = true;
        GetNode().SetActive(true);
        showingItself_ = false;
    }
    // Ends a flight still under way, so that two routines don't both move the node.
    flight_.Dispose();
    flight_ = StartFrameRoutine(Fly()).AddTo(UntilDisabled());
}

Routine CurveTweenScript::Fly() {
    co_await WaitIfPositive(delay);
    if (IsPresent(from) && IsPresent(to)) {
        // Both ends are read once, after the delay, so nodes that move later don't bend the arc.
        const Vec3 start = from->Position();
        const Vec3 end = to->Position();
        co_await TimedLoop(time, FirstStep::Now, [&](float share) {
            // With start (0, 0), anchor (2, 2) and end (4, 0), a share of 0.5 gives (2, 1): the
            // arc is pulled towards the control point without reaching it.
            GetNode().SetPosition(OrvikExtensions::Bezier2(start, start + anchor, end, share));
        });
        GetNode().SetPosition(end);
    }
    // Comes last because the routine lives only until the node is disabled. It also runs when an
    // end is absent and nothing flew.
    if (deactive) GetNode().SetActive(false);
}

void CurveTweenScript::ResetTween() {
    BaseTweenScript::ResetTween();
    if (IsPresent(from)) GetNode().SetPosition(from->Position());
    if (deactive) GetNode().SetActive(false);
}

}  // namespace Orvik

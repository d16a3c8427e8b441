/*
 * Takes a node through a ring of poses, one tween and one pause at a time. A subclass snaps the
 * node to its first pose and hands its list to the shared walk, which calls back for the tween of
 * each leg. A stop flag, cleared when a walk begins and read between legs, ends it.
 */
#include "animation/sequences/walk_animators.h"

#include "animation/core/timed_loop.h"
#include "engine/tween/tweens.h"

namespace Orvik {

ENGINE_REGISTER(BaseRxWalkAnimator, RxMoveAround, RxRotateSequence);

void BaseRxWalkAnimator::StopAnim() {
    stop_ = true;
    Tweens::Kill(GetNode());
    BaseRxAnimatorInOnly::StopAnim();
}

Routine BaseRxWalkAnimator::Walk(std::vector<Vec3> poses, Wait startDelay, bool loops) {
    stop_ = false;
    co_await startDelay;
    // Three poses give the legs 0 to 1, 1 to 2 and 2 to 0, so a walk that does not loop still ends
    // on the first pose.
    for (int current = 0; GetNode().ActiveInHierarchy() && !stop_;) {
        const int next = SafeModulo(current + 1, Count(poses));
        BaseActionScriptListExtensions::StartAction(actionEach);
        co_await StartLeg(poses.at(next), timeEach.at(current)).SetEase(useCurve, curve, ease);
        co_await Seconds(delayEach.at(current));
        current = next;
        if (current == 0 && !loops) break;
    }
}

Routine RxMoveAround::ThisDoAnimate_In() {
    // An empty list throws here, before the walk begins.
    GetNode().SetLocalPosition(localPoints.at(0));
    co_await Walk(localPoints, Seconds(settings.DelayBeforeIn()), true);
}

Tween RxMoveAround::StartLeg(Vec3 to, float seconds) { return Tweens::LocalMove(GetNode(), to, seconds); }

Routine RxRotateSequence::ThisDoAnimate_In() {
    GetNode().SetLocalEulerAngles(rotates.at(0));
    co_await Walk(rotates, WaitIfPositive(settings.DelayBeforeIn()), loop);
}

Tween RxRotateSequence::StartLeg(Vec3 to, float seconds) { return Tweens::LocalRotate(GetNode(), to, seconds); }

}  // namespace Orvik

/*
 * Moves nodes through world positions, one to an anchor of the screen, the other from the pose of
 * other nodes back to its own. The first moves within its own routine. The second hands the motion
 * to flight_, which can outlast the run, and merely waits beside it.
 */
#include "animation/channels/flight_animators.h"

#include "animation/core/timed_loop.h"
#include "foundation/timing/value_streams.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(RxAnimatorMoveToLocation, RxAnimatorTweenFrom);

Routine RxAnimatorMoveToLocation::ThisDoAnimate_In() {
    co_await Seconds(settings.DelayBeforeIn());
    const Ref<Node> anchor = ScreenRoot().GetLocation(locationEnum);
    co_await WaitIfPositive(delay);
    // Checked after both waits, since the anchor may vanish meanwhile.
    if (!IsPresent(anchor)) co_return;

    const Vec3 start = GetNode().Position();
    const Vec3 end = anchor->Position();
    co_await TimedBlend(timeTween, FirstStep::Now,
                        [&](float share) { GetNode().SetPosition(Lerp(start, end, curve.Evaluate(share))); });
}

Routine RxAnimatorTweenFrom::ThisDoAnimate_In() {
    if (!IsPresent(tweenFromPos) || !IsPresent(tweenFromScale)) co_return;
    // In mid-flight the node is away from home, so its pose is recorded only when no flight is
    // active; hence the check before the dispose.
    if (!flight_.IsActive()) {
        homePosition_ = GetNode().Position();
        homeScale_ = GetNode().LocalScale();
    }
    flight_.Dispose();

    const auto place = [this, position = tweenFromPos->Position(), scale = tweenFromScale->LocalScale()](float share) {
        GetNode().SetPosition(Lerp(position, homePosition_, share));
        GetNode().SetLocalScale(Lerp(scale, homeScale_, share));
    };
    flight_ = MyIEnumeratorExtensions::IoValue(0.0f, 1.0f, time, curve, place).Subscribe().AddTo(UntilDisabled());
    co_await Seconds(time);
}

}  // namespace Orvik

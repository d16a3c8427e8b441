/*
 * Moves a node between an unselected and a selected pose from the chosen data set. Accept records
 * and filters each value, then a routine kept in `motion_` does the moving. One script starts
 * afresh from the node's present pose; the other shifts the progress `t_` between 0 and 1 and
 * follows `last_` as it runs.
 */
#include "binding/toggles/selection_toggles.h"

namespace Orvik {

ENGINE_REGISTER(BlockTweenDataSet, ToggleScriptSelection, ToggleScriptSelectItem, ToggleScriptSelectItemOld);

ToggleScriptSelection::Pose ToggleScriptSelection::PoseFor(bool selected) const {
    const BlockTweenDataSet& data = DataSet();
    return selected ? Pose{data.onLocalPos + localPos, data.onScale} : Pose{data.offLocalPos, data.offScale};
}

void ToggleScriptSelection::Apply(const Pose& pose) {
    GetNode().SetLocalPosition(pose.position);
    GetNode().SetLocalScale(pose.scale);
}

void ToggleScriptSelection::Blend(const Pose& from, const Pose& to, float share) {
    Apply(share >= 1 ? to : Pose{Lerp(from.position, to.position, share), Lerp(from.scale, to.scale, share)});
}

void ToggleScriptSelectItem::Trigger(bool value) {
    if (!Accept(value)) return;
    motion_.Dispose();
    if (!custom) motion_ = StartRoutine(MoveTo(PoseFor(value)));
}

Routine ToggleScriptSelectItem::MoveTo(Pose end) {
    const Pose start{GetNode().LocalPosition(), GetNode().LocalScale()};
    // At a speed of 20 and frames of 0.01 seconds, `share` grows by 0.2 a frame. A speed of 0 or
    // less skips the loop, and the node jumps to its end.
    for (float share = 0; share < 1 && motionSpeed > 0; share += motionSpeed * Time::Delta()) {
        Blend(start, end, share);
        co_await NextFrame();
    }
    Apply(end);
}

void ToggleScriptSelectItem::Release() {
    last_ = false;
    motion_.Dispose();
    Apply(PoseFor(false));
}

void ToggleScriptSelectItemOld::Trigger(bool value) {
    if (!Accept(value)) return;
    if (custom) {
        motion_.Dispose();
        t_ = value ? 1 : 0;
        Set();
    } else if (!Busy()) {
        // A running Move reads `last_` every frame, so a change on the way needs no second
        // routine.
        motion_ = StartWorldRoutine(Move()).AddTo(*this);
    }
}

Routine ToggleScriptSelectItemOld::Move() {
    const float length = glm::length(Vec2(GetNode().LocalPosition()));
    // The larger rate wins. At length 2, speed 1 and `maxTime` 1.5 it is 1.5 and not 0.5.
    const float rate = std::max(length > 0 ? speed / length : speed, maxTime);
    t_ = last_ ? 0 : 1;
    while (true) {
        const float goal = last_ ? 1 : 0;
        t_ = MoveTowards(t_, goal, rate * Time::Delta());
        Set();
        if (t_ == goal) break;
        co_await NextFrame();
    }
    // The added offset lasts for one selection and is dropped once the node is back.
    if (!last_) localPos = Vec3(0);
}

void ToggleScriptSelectItemOld::Release() {
    motion_.Dispose();
    Apply({Vec3(0), Vec3(1)});
}

}  // namespace Orvik

#include "animation/effects/custom_button_animation.h"

#include "animation/core/timed_loop.h"
#include "animation/transitions/rx_animator.h"

namespace Orvik {

ENGINE_REGISTER(CustomButtonAnimation);

void CustomButtonAnimation::Register() {
    const bool fixed = fixStartScaleOne || GetComponent<RxAnimator>();
    const auto add = [&](Node& node) { realTargets_.push_back({node, fixed ? startScale : node.LocalScale()}); };
    if (targets.empty()) add(GetNode());
    ForEachPresent(targets, add);
}

void CustomButtonAnimation::Set(float t) {
    for (const Target& target : realTargets_) {
        if (target.node) target.node->SetLocalScale(Lerp(target.startScale, scaleOut, t));
    }
}

void CustomButtonAnimation::Trigger(bool value) {
    if (useLast && std::exchange(last_, value) == value) return;
    if (custom) return JumpTo(value);
    // A button that its own click has hidden must not be enlarged after it was put to rest.
    if (tween_.IsActive() || !IsActiveAndEnabled()) return;
    tween_ = StartRoutine(Press());
}

void CustomButtonAnimation::ComeToRest() {
    SetCurrentValue(false);
    last_ = false;
    JumpTo(false);
}

void CustomButtonAnimation::JumpTo(bool grown) {
    tween_.Dispose();
    Set(t_ = grown ? 1 : 0);
}

Routine CustomButtonAnimation::Press() {
    bool grows = false;
    const auto show = [&](float share) { Set(t_ = grows ? share : 1 - share); };
    // A finger leaves in the frame of its click, and the button must not stay enlarged for that.
    do {
        grows = CurrentValue();
        show(0);
        co_await TimedLoop(time, FirstStep::NextFrame, show, Clock::Real);
        show(1);
    } while (grows != CurrentValue());
}

}  // namespace Orvik

/*
 * Turns a boolean into sprite clip playback, either by a configured clip for each value or by
 * running the first clip forwards or backwards. StartAction also passes the value on through a
 * graph of linked scripts.
 */
#include "animation/frames/frame_triggers.h"

#include "animation/frames/rx_frame_animation_script.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(RxHandClickToggle::ClickData, RxHandClickToggle, BaseBooleanActionScript, ActionScriptToggleRxFrame);
ENGINE_REGISTER_METHODS(BaseBooleanActionScript, StartAction);

void RxHandClickToggle::LoadComponent() { frameAnimationScript = GetComponent<RxFrameAnimationScript>(); }

void RxHandClickToggle::Trigger(bool value) {
    if (!IsPresent(frameAnimationScript)) return;
    const ClickData& play = value ? whenClick : whenIdle;
    switch (play.type) {
        case FramePlayType::PingPongOnce: return frameAnimationScript->PlayPingPongOnce(play.index);
        case FramePlayType::Once: return frameAnimationScript->PlayOnce(play.index);
        case FramePlayType::OnceReverse: return frameAnimationScript->PlayReverseOnce(play.index);
        case FramePlayType::Idle: return frameAnimationScript->StartIdle(play.index);
        case FramePlayType::PingOnce: return frameAnimationScript->PlayPingOnce(play.index);
    }
    // Reached only when the stored type is none of the enum's values, since each case returns.
    throw std::out_of_range("type");
}

void BaseBooleanActionScript::StartAction(bool value) {
    // The links in others may lead back to this object, so the guard stays in place until the
    // whole loop has finished.
    const CycleGuard guard(depth_);
    ForEachPresent(others, [value](BaseBooleanActionScript& other) { other.StartAction(value); });
}

void ActionScriptToggleRxFrame::StartAction(bool value) {
    // The linked scripts start before this object's own clip, and they do so even when animData is
    // absent.
    BaseBooleanActionScript::StartAction(value);
    if (IsPresent(animData)) value ? animData->PlayOnce(0) : animData->PlayReverseOnce(0);
}

}  // namespace Orvik

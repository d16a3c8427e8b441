/*
 * Passes start and reset on to the linked scripts, while a stop kills only the tweens of this
 * node. Both walks share one depth counter for their guard, since scripts can list each other in a
 * ring.
 */
#include "animation/tweens/base_tween_script.h"

#include "engine/tween/tweens.h"
#include "foundation/collections/present_entries.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(BaseTweenScript);
ENGINE_REGISTER_METHODS(BaseTweenScript, Tween, ResetTween, StopTween);

void BaseTweenScript::OnEnable() {
    if (startOnEnable) Tween();
}

void BaseTweenScript::Tween() {
    const CycleGuard guard(depth_);
    CheckRegister();
    ForEachPresent(others, &BaseTweenScript::Tween);
}

void BaseTweenScript::ResetTween() {
    const CycleGuard guard(depth_);
    CheckRegister();
    ForEachPresent(others, &BaseTweenScript::ResetTween);
}

void BaseTweenScript::StopTween() { Tweens::Kill(GetNode()); }

}  // namespace Orvik

/*
 * Shows a fraction at once or over time, and passes each value shown on to `others`. Both ways end
 * in `Apply`, and a new change disposes of the running one first, so two never compete.
 */
#include "ui/progress/progress_script.h"

#include "foundation/collections/present_entries.h"
#include "foundation/scene/cycle_guard.h"
#include "foundation/timing/value_routines.h"

namespace Orvik {

ENGINE_REGISTER(ProgressScript);
ENGINE_REGISTER_METHODS(ProgressScript, OnChanged, OnProgress100);

void ProgressScript::OnChanged(float value) {
    if (useSpeed.value) return OnChangedTween(value, 1);
    tween_.Dispose();
    Apply(value);
}

void ProgressScript::OnChangedTween(float value, float time) {
    if (disable) return;
    // Each step goes through `Trigger`, which sets `last_` to the value shown, so a change
    // interrupted at 0.4 continues from there.
    const float from = std::exchange(last_, value);
    tween_.Dispose();
    if (value <= from && !tweenBackward) return Apply(value);

    if (useSpeed.value) {
        // The clamp acts before the sign is dropped, so it limits rises only: at speed 1, a rise
        // of 1 takes 0.5 seconds by default, a fall of 1 a full second.
        time = useSpeed.value2 != 0 ? std::abs(std::min((value - from) / useSpeed.value2, timeClamp)) : timeClamp;
    }
    if (!(time > 0)) return Apply(value);

    const float delay = tweenTimeDelay.value ? tweenTimeDelay.value2 : 0;
    const auto show = [this](float step) { Apply(step); };
    tween_ = StartFrameRoutine(OrvikExtensions::IEDoValue(from, value, time, show, delay)).AddTo(*this);
}

void ProgressScript::TriggerToggle(float value, bool reverse) {
    const CycleGuard guard(depth_);
    ForEachPresent(others, [=](ProgressScript& other) { other.TriggerToggle(value, reverse); });
}

void ProgressScript::Apply(float value) {
    const CycleGuard guard(depth_);
    Trigger(value);
    ForEachPresent(others, [value](ProgressScript& other) { other.OnChanged(value); });
}

}  // namespace Orvik

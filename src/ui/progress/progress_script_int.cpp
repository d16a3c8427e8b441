/*
 * Counts up to a new value over time or shows it at once, then feeds two kinds of followers.
 * `intProgresses` receive the final count and time it themselves, while `progresses` receive a
 * fraction at each step.
 */
#include "ui/progress/progress_script_int.h"

#include "foundation/collections/present_entries.h"
#include "foundation/scene/cycle_guard.h"
#include "foundation/timing/value_routines.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(ProgressScriptInt);
ENGINE_REGISTER_METHODS(ProgressScriptInt, OnChanged, SetTarget);

void ProgressScriptInt::OnChanged(int value) {
    const CycleGuard guard(depth_);
    OnChangedTween(value, useSpeed.value ? 1 : 0);
    ForEachPresent(intProgresses, [value](ProgressScriptInt& other) { other.OnChanged(value); });
}

void ProgressScriptInt::OnChangedTween(int value, float time) {
    const auto from = static_cast<float>(std::exchange(last_, value));
    const auto to = static_cast<float>(value);
    tween_.Dispose();
    // A fall makes the quotient negative, which does no harm because the next line shows falls at
    // once. Going from 10 to 40 at speed 100 takes 0.3 seconds.
    if (useSpeed.value) time = useSpeed.value2 != 0 ? std::min((to - from) / useSpeed.value2, timeClamp) : timeClamp;
    if (from >= to || !(time > 0)) return Show(value, to);

    // A float cannot hold every count, so the end is given as it came.
    const auto show = [=, this](float step) { Show(step == to ? value : ToInt(step), step); };
    tween_ = StartFrameRoutine(OrvikExtensions::IEDoValue(from, to, time, show)).AddTo(*this);
}

void ProgressScriptInt::Show(int value, float exactValue) {
    // `Trigger` gets the whole count, but the fraction comes from the exact step, so that bars
    // also move between two counts.
    Trigger(value);
    const float fraction = ProgressFraction(exactValue, Target());
    ForEachPresent(progresses, [fraction](ProgressScript& progress) { progress.OnChanged(fraction); });
}

}  // namespace Orvik

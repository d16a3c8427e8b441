/*
 * Drives progress displays over time and counts numbers up. For a count, the input's integers go
 * through `Read` into the subclass's fields, and `CurrentRun` turns those into a target, a start
 * and an end. Arriving values only set the display to its start; `DoAction` sets it again, runs
 * the tween and then calls `OnCounted`.
 */
#include "binding/actions/kinds/progress_actions.h"

#include "animation/core/timed_loop.h"
#include "animation/counters/tween_display_script.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(ActionScriptPlayProgress, BaseActionScriptCountUp, ActionScriptProgressUnlock,
                ActionScripTweenFromZero);

void ActionScriptPlayProgress::DoAction() {
    BaseActionScript::DoAction();
    StartRoutine(Play());
}

Routine ActionScriptPlayProgress::Play() {
    // With `fromTo` (0.2, 0.8) the displays show 0.2, then run through the shares or the curve's
    // values for them, and end on 0.8.
    Display(fromTo.x);
    co_await TimedLoop(time, FirstStep::NextFrame,
                       [this](float share) { Display(useCurve ? curve.Evaluate(share) : share); });
    Display(fromTo.y);
}

void ActionScriptPlayProgress::Display(float value) const {
    ForEachPresent(progressScripts, [value](ProgressScript& display) { display.OnChanged(value); });
}

void BaseActionScriptCountUp::SetArrayInt(const std::vector<int>& values) {
    BaseActionScriptInput::SetArrayInt(values);
    Read(values);
    ShowStart(CurrentRun());
}

void BaseActionScriptCountUp::DoAction() {
    BaseActionScriptInput::DoAction();
    const Run run = CurrentRun();
    // An invalid run leaves the display untouched. Without a tween there is no `OnCounted` either,
    // so the follow-up actions do not start.
    if (run.valid && ShowStart(run)) tweenDisplayScript->TweenTo(run.to, WhileAlive([this] { OnCounted(); }));
    OrvikExtensions::OnChanged(ifValid, run.valid);
}

bool BaseActionScriptCountUp::ShowStart(const Run& run) const {
    if (!IsPresent(tweenDisplayScript)) return false;
    tweenDisplayScript->SetTarget(run.target);
    tweenDisplayScript->SetTo(run.from);
    return true;
}

// Shifts the step so that its range begins at 0: start 10, end 30, from 15 and to 20 give target
// 20, from 5 and to 10.
ActionScriptProgressUnlock::Run ActionScriptProgressUnlock::CurrentRun() const {
    const int start = currentData.Start();
    return {currentData.End() - start, currentData.From() - start, currentData.To() - start,
            currentData.IsProgressValid()};
}

void ActionScriptProgressUnlock::OnCounted() {
    if (currentData.To() >= currentData.End()) BaseActionScriptListExtensions::StartAction(actionIfFinish, 0);
    BaseActionScriptCountUp::OnCounted();
}

}  // namespace Orvik

/*
 * Walks lists of conditions or comparisons in order and starts the actions of those that hold.
 * Each entry tests itself, starts its own actions and returns its answer, from which Stops decides
 * whether the walk goes on. Both walks hold a CycleGuard on depth_, since the started actions can
 * lead back to the same script.
 */
#include "binding/actions/decision_scripts.h"

#include "engine/ui/controls/button.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {
namespace {

// The entry that ends a walk has already been triggered. For the answers false, true, true,
// StopWhenTrue ends at the second entry and StopWhenFalse at the first. ForEachAll equals neither
// value, so it goes through the whole list.
bool Stops(ForRunType runType, bool answer) {
    return runType == (answer ? ForRunType::StopWhenTrue : ForRunType::StopWhenFalse);
}

bool StartIf(bool holds, const ActionScripts& actions) {
    if (holds) BaseActionScriptListExtensions::StartAction(actions);
    return holds;
}

}  // namespace

ENGINE_REGISTER(ConditionStart, ActionScriptStartByCondition, MathCompareDataAction, ActionScriptInputDecision);

bool ConditionStart::Trigger() const { return StartIf(Value(), actions); }

void ActionScriptStartByCondition::DoAction() {
    const CycleGuard guard(depth_);
    for (const ConditionStart& condition : conditions) {
        if (Stops(runType, condition.Trigger())) return;
    }
}

bool MathCompareDataAction::GetResult(int x) const {
    // Read once, so that the whole number and its float copy below cannot differ.
    const int other = retriever.Value();
    return Holds(mathEquality, x, other, static_cast<float>(other));
}

bool MathCompareDataAction::CheckStartAction(int x) const { return StartIf(GetResult(x), actions); }

void ActionScriptInputDecision::Register() {
    BaseActionScriptInput::Register();
    if (button) button->Clicked.Subscribe([this] { DoAction(); }).AddTo(*this);
}

void ActionScriptInputDecision::DoAction() {
    BaseActionScriptInput::DoAction();
    // This asks the input itself, not Value(), so without an input nothing is decided here and
    // defaultValue plays no part.
    if (input) Decide(input->Value());
}

void ActionScriptInputDecision::StartAction(int index) {
    BaseActionScriptInput::StartAction(index);
    Decide(index);
}

void ActionScriptInputDecision::Decide(int value) {
    const CycleGuard guard(depth_);
    for (const MathCompareDataAction& decision : actions) {
        if (Stops(runType, decision.CheckStartAction(value))) return;
    }
}

}  // namespace Orvik

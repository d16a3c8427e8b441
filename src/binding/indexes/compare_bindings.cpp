/*
 * Turns a computed integer into true or false and acts on the result. The integer overload of
 * `OnValueChanged` runs the base, evaluates the conditions and hands the result to the boolean
 * overload, which the derived kinds extend. Each of those calls its parent first, so toggles and
 * nodes are updated before any action starts.
 */
#include "binding/indexes/compare_bindings.h"

#include "binding/core/targets.h"
#include "binding/values/value_retrievers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/hierarchy.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/game_controller_settings.h"

namespace Orvik {

ENGINE_REGISTER(MathCompareData, IndexBindingMathCompareBase, IndexBindingToToggle, IndexBindingConditionStartAction);
ENGINE_REGISTER_METHODS(IndexBindingMathCompareBase, SetCompareValue);

int Operate(MathOperator mathOperator, int value, int operand) {
    const float ratio = SafeDivide(static_cast<float>(value), static_cast<float>(operand));
    switch (mathOperator) {
        case MathOperator::None: return value;
        case MathOperator::Add: return value + operand;
        case MathOperator::Multiple: return value * operand;
        case MathOperator::Divide: return SafeDivide(value, operand);
        case MathOperator::Mode: return operand == 0 ? value : SafeModulo(value, operand);
        // The ratio keeps its fraction until here: 7 by 2 is 3.5, which gives 4 for `Ceil` and 3
        // for `Floor`.
        case MathOperator::Ceil: return CeilToInt(ratio);
        case MathOperator::Floor: return FloorToInt(ratio);
    }
    throw std::out_of_range("mathOperator");
}

int MathCompareData::CompareValue() const {
    // A retriever takes precedence over the enum settings, and `value` is then its index. The game
    // setting is needed only when neither this line nor the next one answers.
    if (retriever) return retriever->Item(value);
    if (builtInEnumType != BuiltInEnumType::UnlockConditionEnum || compareByEnumValue) return value;
    return Require(BaseFrameworkView::BaseGameController().BaseCurrentGameSetting()).levelUnlocks.at(value);
}

void IndexBindingMathCompareBase::OnKernelLoaded() {
    // The goal is sent here only, so a later `SetCompareValue` changes the comparison without
    // updating these bindings.
    if (!compareValueBindings.empty()) OrvikExtensions::OnChanged(compareValueBindings, defaultCompare.CompareValue());
}

void IndexBindingMathCompareBase::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const bool toggle = Passes(computedValue);
    // These receive the number rather than the boolean, before the kind reacts, and hear nothing
    // when the result is false.
    if (toggle) OrvikExtensions::OnChanged(othersWhenOn, computedValue);
    OnValueChanged(toggle);
}

bool IndexBindingMathCompareBase::Passes(int value) const {
    if (std::ranges::find(excepts, value) != excepts.end()) return false;

    const auto holdsFor = [](int input) { return [input](const MathCompareData& data) { return data.Result(input); }; };
    const int operated = Operate(mathOperator, value, mathValue);
    const bool all = defaultCompare.Result(operated) && std::ranges::all_of(otherAndCompare, holdsFor(operated));
    // Any one of the alternatives is enough, even when the main group fails. With `Mode` by 3 and
    // a default of equal to 0, 6 passes and 7 fails, unless an alternative accepts 7 itself.
    // `reverse` then flips the combined answer.
    return (all || std::ranges::any_of(otherOrCompare, holdsFor(value))) != reverse;
}

void IndexBindingToToggle::OnValueChanged(bool val) {
    OrvikExtensions::OnChanged(toggles, val);
    OrvikExtensions::SetActive(setActiveOn, val);
    OrvikExtensions::SetActive(setActiveOff, !val);
    if (setActiveThis) GetNode().SetActive(val);
    if (setInteractable) {
        ForEachTarget([val](auto& control) { control.interactable = val; }, GetComponent<CanvasGroup>(),
                      GetComponent<Button>());
    }
    // Past the silenced sound of the comparison, which leaves it to the result.
    if (val) IndexBindingScript::PlaySoundOnChanged();  // NOLINT(bugprone-parent-virtual-call)
}

void IndexBindingConditionStartAction::OnValueChanged(bool val) {
    IndexBindingToToggle::OnValueChanged(val);
    // Tested before the flag is set, so the push that sets it still starts its action. With both
    // switches of `once` on, the pushes false, true, false start `onFalse`, then `onTrue`, then
    // nothing.
    if (triggered_ && once.value) return;
    if (val == once.value2) triggered_ = true;
    BaseActionScriptListExtensions::StartAction(val ? onTrue : onFalse);
}

}  // namespace Orvik

#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/math_equality.h"
#include "binding/core/toggle_script.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik {

class IntValueRetrieverBase;

/// `Mode` is the remainder; `Ceil` and `Floor` divide and round.
ENGINE_ENUM(MathOperator, None, Add, Multiple, Divide, Mode, Ceil, Floor);

/// Dividing by 0 gives 0, and leaves the whole value as the remainder.
int Operate(MathOperator mathOperator, int value, int operand);

/// A comparison with a fixed number, or with one that is looked up.
struct MathCompareData {
    MathEquality mathEquality = MathEquality::Equal;
    BuiltInEnumType builtInEnumType = BuiltInEnumType::NONE;
    /// The number itself, or the index to look it up by.
    int value = 0;
    /// When off, an `UnlockConditionEnum` stands for the level at which that feature unlocks.
    bool compareByEnumValue = true;
    Ref<IntValueRetrieverBase> retriever;
    int percent100 = 0;

    int CompareValue() const;
    bool Result(int input) const { return Holds(mathEquality, input, CompareValue(), static_cast<float>(percent100)); }

    ENGINE_RECORD(MathCompareData, (mathEquality, builtInEnumType, value, compareByEnumValue, retriever, percent100))
};

/// Turns the value into true or false. A kind overrides `OnValueChanged(bool)`.
class IndexBindingMathCompareBase : public IndexBindingScript {
public:
    MathOperator mathOperator = MathOperator::None;
    int mathValue = 0;
    /// Told once what `defaultCompare` compares with, so that they can show the goal.
    IndexBindings compareValueBindings;
    MathCompareData defaultCompare;
    std::vector<MathCompareData> otherAndCompare;
    /// These see the value before `mathOperator`.
    std::vector<MathCompareData> otherOrCompare;
    /// Values that give false, whatever `reverse` says.
    std::vector<int> excepts;
    bool reverse = false;
    IndexBindings othersWhenOn;

    void OnValueChanged(int computedValue) override;
    virtual void OnValueChanged(bool /*val*/) {}
    void SetCompareValue(int val) { defaultCompare.value = val; }

protected:
    void OnKernelLoaded() override;
    /// The sounds go with the result instead.
    void PlaySoundOnChanged() override {}

private:
    bool Passes(int value) const;

    ENGINE_TYPE(IndexBindingMathCompareBase, IndexBindingScript,
                (mathOperator, mathValue, compareValueBindings, defaultCompare, otherAndCompare, otherOrCompare,
                 excepts, reverse, othersWhenOn))
};

class IndexBindingToToggle : public IndexBindingMathCompareBase {
public:
    Toggles toggles;
    std::vector<Ref<Node>> setActiveOn;
    std::vector<Ref<Node>> setActiveOff;
    bool setActiveThis = true;
    /// For the canvas group and the button on its own node.
    bool setInteractable = false;

    using IndexBindingMathCompareBase::OnValueChanged;
    void OnValueChanged(bool val) override;
    void LoadComponent() override { toggles = GetComponentsInChildren<ToggleScript>(Inactive::Include); }

    ENGINE_TYPE(IndexBindingToToggle, IndexBindingMathCompareBase,
                (toggles, setActiveOn, setActiveOff, setActiveThis, setInteractable))
};

class IndexBindingConditionStartAction : public IndexBindingToToggle {
public:
    ActionScripts onTrue;
    ActionScripts onFalse;
    /// With the first switch on, nothing is started after the second was the result, until it has been disabled.
    BoolBool once;

    using IndexBindingToToggle::OnValueChanged;
    void OnValueChanged(bool val) override;

protected:
    void OnDisable() override { triggered_ = false; }

private:
    bool triggered_ = false;

    ENGINE_TYPE(IndexBindingConditionStartAction, IndexBindingToToggle, (onTrue, onFalse, once))
};

}  // namespace Orvik

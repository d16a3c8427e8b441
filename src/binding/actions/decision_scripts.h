#pragma once

#include "binding/actions/input_action_scripts.h"
#include "binding/core/math_equality.h"

namespace Engine {
class Button;
}

/// Actions that choose which other actions to start.

namespace Orvik {

/// How far a list of conditions is walked.
ENGINE_ENUM(ForRunType, ForEachAll, StopWhenTrue, StopWhenFalse);

struct ConditionStart {
    ActionScripts actions;
    Ref<BooleanValueRetrieverBase> input;
    bool defaultValue = false;

    virtual ~ConditionStart() = default;
    virtual bool Value() const { return input ? input->Valid() : defaultValue; }
    /// Starts the actions if the condition holds, and answers whether it did.
    bool Trigger() const;

    ENGINE_RECORD(ConditionStart, (actions, input, defaultValue))
};

class ActionScriptStartByCondition : public BaseBaseActionScript {
public:
    std::vector<ConditionStart> conditions;
    ForRunType runType = ForRunType::ForEachAll;

    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionScriptStartByCondition, BaseBaseActionScript, (conditions, runType))
};

struct MathCompareDataAction {
    ActionScripts actions;
    MathEquality mathEquality = MathEquality::Equal;
    /// What is compared with. For `Percent` it is both the whole and the threshold.
    IntValueRetrieverOrDefault retriever;

    bool GetResult(int x) const;
    /// Starts the actions if the comparison holds, and answers whether it did.
    bool CheckStartAction(int x) const;

    ENGINE_RECORD(MathCompareDataAction, (actions, mathEquality, retriever))
};

class ActionScriptInputDecision : public BaseActionScriptInput {
public:
    /// Its click runs the action without the delay.
    Ref<Button> button;
    std::vector<MathCompareDataAction> actions;
    ForRunType runType = ForRunType::ForEachAll;

    /// Decides by the input's value, if there is an input.
    void DoAction() override;
    using BaseActionScriptInput::StartAction;
    /// Starts as usual, and then decides by the index too.
    void StartAction(int index) override;

protected:
    void Register() override;

private:
    void Decide(int value);

    int depth_ = 0;

    ENGINE_TYPE(ActionScriptInputDecision, BaseActionScriptInput, (button, actions, runType))
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"
#include "economy/equipment/unlock_equip_state.h"
#include "ui/lists/level_select_state.h"

namespace Orvik {

ENGINE_ENUM(StateCompareType, HasKey, Exact);

/// Whether `value` has one of the bits of `active`, or exactly those, and none of `except`.
bool StateMatches(StateCompareType compareType, int value, int active, int except);

template <class State>
struct StatePair {
    StateCompareType compareType = StateCompareType::HasKey;
    State active{};
    State except{};

    bool Matches(int value) const {
        return StateMatches(compareType, value, static_cast<int>(active), static_cast<int>(except));
    }

    ENGINE_TEMPLATE_TYPE(StatePair, void, (compareType, active, except))
};

using EquipStatePair = StatePair<UnlockEquipState>;
using LevelStatePair = StatePair<LevelSelectState>;

/// Passes on the position of the first condition that a state meets.
class IndexBindingConditionCorrespond : public IndexBindingScript {
public:
    std::vector<Ref<IndexBindingScript>> correspondBindings;
    /// These get it as their secondary index.
    std::vector<Ref<IndexBindingScript>> correspondSetIndex2;
    int defaultNotFound = 0;
    int defaultNotFoundIndex2 = 0;
    /// Its own node is shown exactly while the first condition is met.
    bool activeIfCondition0 = false;
    /// The last computed value.
    int state = 0;

    void OnValueChanged(int computedValue) override;

protected:
    virtual bool HasConditions() const = 0;
    virtual std::optional<int> FirstMatch(int value) const = 0;

    void LogMatch(int value) const;

    ENGINE_TYPE(IndexBindingConditionCorrespond, IndexBindingScript,
                (correspondBindings, correspondSetIndex2, defaultNotFound, defaultNotFoundIndex2, activeIfCondition0,
                 state))
};

template <class State>
class IndexBindingConditionsOf : public IndexBindingConditionCorrespond {
public:
    std::vector<StatePair<State>> conditions;
    State testState{};
    State testInvokeState{};

    void TestState() const { LogMatch(static_cast<int>(testState)); }

protected:
    bool HasConditions() const override { return !conditions.empty(); }

    std::optional<int> FirstMatch(int value) const override {
        for (int i = 0; i < Count(conditions); ++i) {
            if (conditions[i].Matches(value)) return i;
        }
        return std::nullopt;
    }

    ENGINE_TEMPLATE_TYPE(IndexBindingConditionsOf, IndexBindingConditionCorrespond,
                         (conditions, testState, testInvokeState))
};

class IndexBindingEquipStateConditionCorrespond : public IndexBindingConditionsOf<UnlockEquipState> {
    ENGINE_TYPE(IndexBindingEquipStateConditionCorrespond, IndexBindingConditionsOf, ())
};

class IndexBindingLevelStateConditionCorrespond : public IndexBindingConditionsOf<LevelSelectState> {
    ENGINE_TYPE(IndexBindingLevelStateConditionCorrespond, IndexBindingConditionsOf, ())
};

}  // namespace Orvik

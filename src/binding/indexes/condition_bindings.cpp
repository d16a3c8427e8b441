/*
 * Translates a bit state into the position of the first condition it meets, and pushes that
 * position on. The conditions are tried in list order, so an earlier one wins where several match.
 * Without a match, the two groups of bindings get their separate defaults.
 */
#include "binding/indexes/condition_bindings.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingConditionCorrespond, IndexBindingEquipStateConditionCorrespond,
                IndexBindingLevelStateConditionCorrespond);

bool StateMatches(StateCompareType compareType, int value, int active, int except) {
    const bool allowed = (value & except) == 0;
    switch (compareType) {
        // For a value of 6, an `active` of 2 matches, but adding an `except` of 4 rejects it.
        case StateCompareType::HasKey: return allowed && (value & active) != 0;
        case StateCompareType::Exact: return allowed && value == active;
    }
    throw std::out_of_range("compareType");
}

void IndexBindingConditionCorrespond::OnValueChanged(int computedValue) {
    state = computedValue;
    IndexBindingScript::OnValueChanged(computedValue);

    const std::optional<int> match = FirstMatch(computedValue);
    // Hides the node before the bindings change, also when nothing matched; the matching show
    // comes after them. An empty condition list leaves the node as it is.
    if (activeIfCondition0 && match != 0 && HasConditions()) GetNode().SetActive(false);
    OrvikExtensions::OnChanged(correspondBindings, match.value_or(defaultNotFound));
    const int index2 = match.value_or(defaultNotFoundIndex2);
    ForEachPresent(correspondSetIndex2, [index2](IndexBindingScript& binding) { binding.SetIndex2(index2); });
    if (activeIfCondition0 && match == 0) GetNode().SetActive(true);
}

void IndexBindingConditionCorrespond::LogMatch(int value) const {
    const std::optional<int> match = FirstMatch(value);
    Log::Info(match ? fmt::format("index{}", *match) : "not found");
}

}  // namespace Orvik

/*
 * Reduces a pushed integer to a yes or no, by bits or by equality, and lets the node and toggles
 * follow it. Each handler computes the match and passes it to ShowMatch, which applies the
 * reversal. The three-way switch works apart from this, on an enum value.
 */
#include "binding/indexes/state_bindings.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingStateTest, IndexBindingFlagState, IndexBindingAdsState, IndexBindingGameState,
                IndexBindingProgressState, IndexBindingQuestState, IndexBindingRewardState, IndexBindingEquipState,
                IndexBindingLevelState, IndexBindingRewardTypeFlag, IndexBindingEnumState, IndexBindingQuantity,
                IndexBindingCurrent);
ENGINE_REGISTER_METHODS(IndexBindingCurrent, OnChanged);

bool IndexBindingStateTest::ShowMatch(bool match) {
    // Unequal works as an exclusive or: reverse flips the match, and otherwise it passes
    // unchanged.
    const bool result = match != reverse;
    if (setActive) GetNode().SetActive(result);
    OrvikExtensions::OnChanged(toggles, result);
    return result;
}

void IndexBindingFlagState::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (ShowMatch(Matches(computedValue))) soundWhenOn.PlaySound();
}

bool IndexBindingFlagState::Matches(int value) const {
    // Zero is accepted before the excepted bits are looked at, so it passes even when
    // containsAllStateExcept would reject it.
    if (activeWhenZero && value == 0) return true;
    const int except = FlagStateExcept();
    if ((value & except) != (containsAllStateExcept ? except : 0)) return false;
    const int wanted = FlagState();
    // With wanted bits 6, the value 2 passes the any test but fails the all test, which needs both
    // 2 and 4.
    return containsAllState ? (value & wanted) == wanted : (value & wanted) != 0;
}

void IndexBindingEnumState::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    ShowMatch(computedValue == EnumState());
}

void IndexBindingCurrent::OnChanged(BindingCurrentEnum state) {
    using enum BindingCurrentEnum;
    // The range test relies on the enum's declared order.
    if (state < NotAvailable || state > Current) throw std::out_of_range("state");
    OrvikExtensions::OnChanged(toggleNotAvailable, state == NotAvailable);
    OrvikExtensions::OnChanged(toggleAvailable, state == Available || (state == Current && currentAsAvailable));
    OrvikExtensions::OnChanged(toggleCurrent, state == Current);
}

}  // namespace Orvik

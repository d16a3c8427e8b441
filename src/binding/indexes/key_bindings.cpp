/*
 * Matches pushed integers against lists of keys and passes on either a yes or no, or the position
 * found. Most kinds work on the computed value in `OnValueChanged`. Those that override
 * `OnChanged` also use the number as it was pushed, before the base's arithmetic.
 */
#include "binding/indexes/key_bindings.h"

#include "foundation/scene/cycle_guard.h"
#include "foundation/scene/hierarchy.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingBuiltInEnumType, IndexBindingBuiltInEnumTypeRemap, BuiltInList,
                IndexBindingBuiltInEnumRemap, IndexBindingQuantityRemap);

namespace {

template <class T>
std::optional<int> PositionOf(const std::vector<T>& list, T value) {
    const auto found = std::ranges::find(list, value);
    // With duplicates, the first position is returned.
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

}  // namespace

void IndexBindingBuiltInEnumType::OnChanged(int index) {
    IndexBindingScript::OnChanged(index);
    // Written after the base call, so bindings fed during the push still find the previous number
    // here. It is updated even if the base drops the push.
    current = index;
}

void IndexBindingBuiltInEnumType::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // The optional is tested for presence, so a match at position 0 counts.
    const bool valid = computedValue == key || PositionOf(othersKey, computedValue);
    const bool result = valid != reverse;
    if (setActiveThis) GetNode().SetActive(result);
    OrvikExtensions::OnChanged(onValid, result);
    OrvikExtensions::SetActive(actives, result);
    OrvikExtensions::SetActive(activesReverse, !result);
}

void IndexBindingBuiltInEnumTypeRemap::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    OrvikExtensions::OnChanged(remapBindings, PositionOf(remaps, computedValue).value_or(defaultValue));
}

void IndexBindingBuiltInEnumRemap::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    for (int i = 0; i < Count(builtInList.keys); ++i) {
        // Does not stop at the first match: with keys 4, 7, 4, a value of 4 pushes 0 and then 2.
        // No match pushes nothing.
        if (builtInList.keys[i] == computedValue) OrvikExtensions::OnChanged(remaps, i);
    }
}

void IndexBindingQuantityRemap::OnChanged(int index) {
    // Has its own depth counter because `remapInvoke` is fed after the base call has returned.
    const CycleGuard guard(remapDepth_);
    IndexBindingScript::OnChanged(index);
    if (const auto position = PositionOf(quantities, static_cast<Quantity>(index))) {
        OrvikExtensions::OnChanged(remapInvoke, *position);
    }
}

}  // namespace Orvik

/*
 * Uses a pushed integer to show or hide nodes, set a button's state, choose a comparison sprite or
 * forward the value to other bindings. Each handler first runs the base one and then applies its
 * own rule to the computed value. The index rules at the end stand apart and just answer whether
 * an index is allowed.
 */
#include "binding/indexes/switch_bindings.h"

#include "binding/core/listed_events.h"
#include "binding/core/targets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingRemapActive, ActiveListItem, IndexBindingSetActiveList, IndexBindingSimpleSetActive,
                IndexBindingListActiveToggle, IndexBindingButtonState, IndexBindingIndicate, IndexBindingScriptMode,
                IndexBindRules);

void IndexBindingRemapActive::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    for (int i = 0; i < Count(corresponds); ++i) {
        // With remapAdd 3 the value 5 shows the first two nodes, as 3 and 4 are below 5. An empty
        // slot is skipped but still counts as a position.
        if (corresponds[i]) corresponds[i]->SetActive(remapAdd + i < computedValue);
    }
}

void IndexBindingSetActiveList::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    for (const ActiveListItem& item : items) {
        // Unequal flips the match when reverse is set, so such an item shows for every value but
        // its own.
        const bool shown = (computedValue == item.activeValue) != item.reverse;
        ForEachTarget([shown](Node& node) { node.SetActive(shown); }, item.target, item.targets);
    }
}

void IndexBindingListActiveToggle::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    for (const IndexActiveToggle& item : items) item.OnChanged(computedValue);
}

void IndexBindingButtonState::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const bool shown = (computedValue & inactiveFlag) == 0;
    const bool disabled = (computedValue & disableFlag) != 0;
    if (IsPresent(btn)) {
        btn->GetNode().SetActive(shown);
        // A hidden button keeps its old interactable state until a push shows it again.
        if (shown) btn->interactable = !disabled;
    }
    // Follows the disable bits even when the button is hidden or absent.
    OrvikExtensions::OnChanged(toggleOthers, disabled);
}

void IndexBindingIndicate::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const bool unsupported = math == MathOperator::None || math == MathOperator::Ceil || math == MathOperator::Floor;
    // The -1 still goes through the comparison below, so with compareValue 0 an unsupported
    // operator shows onSmaller.
    const int value = unsupported ? -1 : Operate(math, computedValue, mathValue);
    if (!IsPresent(target)) return;
    if (value == compareValue) {
        target->sprite = onEqual;
    } else {
        target->sprite = value < compareValue ? onSmaller : onGreater;
    }
}

void IndexBindingIndicate::LoadComponent() { target = GetComponent<Image>(); }

void IndexBindingScriptMode::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // Values below the threshold, negative ones included, go on unchanged. With threshold 10, 7
    // reaches otherMod as 7, while 25 reaches otherDivide as 5.
    if (computedValue < threshold) return OrvikExtensions::OnChanged(otherMod, computedValue);
    OrvikExtensions::OnChanged(otherDivide, Operate(MathOperator::Mode, computedValue, threshold));
}

bool IndexBindRules::Valid(int inputIndex) const {
    // The exceptions win: an index in both lists is not valid.
    return !IsListed(inputIndex, exceptList) && IsListed(inputIndex, indexList);
}

}  // namespace Orvik

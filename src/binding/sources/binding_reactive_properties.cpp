/*
 * Spreads one reactive value over the views listed beside it. Show is run for each value once Init
 * has subscribed, and pushes to every list in turn.
 */
#include "binding/sources/binding_reactive_properties.h"

#include "foundation/scene/hierarchy.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(BoolBindingReactiveProperty, IntBindingReactiveProperty, FloatBindingReactiveProperty);

void BoolBindingReactiveProperty::Show(bool value) const {
    OrvikExtensions::OnChanged(bindings, value);
    OrvikExtensions::OnChangedBoolean(iBindings, value);
    OrvikExtensions::SetActive(actives, value);
    OrvikExtensions::SetActive(inactives, !value);
}

// Covers `actives` and `inactives` only. For 0, GreaterOrEqualZero is on while NotEqualZero and
// GreaterThanZero are off.
bool IntBindingReactiveProperty::GetToggle(int val) const {
    switch (compare) {
        case Compare::NotEqualZero: return val != 0;
        case Compare::GreaterThanZero: return val > 0;
        case Compare::GreaterOrEqualZero: return val >= 0;
        case Compare::EqualMinusOne: return val == -1;
    }
    throw std::out_of_range("compare");
}

void IntBindingReactiveProperty::Show(int value) const {
    // Independent of `compare`: with EqualMinusOne, a value of -1 switches the toggles off but
    // `actives` on.
    OrvikExtensions::OnChanged(toggles, value > 0);
    OrvikExtensions::OnChanged(bindings, value);
    const bool on = GetToggle(value);
    OrvikExtensions::SetActive(actives, on);
    OrvikExtensions::SetActive(inactives, !on);
}

void FloatBindingReactiveProperty::Show(float value) const {
    ForEachPresent(progresses, [value](ProgressScript& progress) { progress.OnChanged(value); });
}

}  // namespace Orvik

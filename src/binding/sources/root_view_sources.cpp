/*
 * Binds a reactive field of the root view to scripts or toggles after the kernel has loaded. Both
 * sources find the field through `GetPropertyByName`, then ask for the type they can follow.
 */
#include "binding/sources/root_view_sources.h"

#include "binding/actions/property_change_scripts.h"
#include "binding/toggles/visibility_toggles.h"
#include "core/kernel/root_view.h"

namespace Orvik {

ENGINE_REGISTER(BindingSourceRootView, IndexBindingSourceRootView, ToggleBindingSourceRootView);

Value BindingSourceRootView::GetPropertyByName() const {
    const Value field = RootView::rootView()->FindField(propertyName);
    // Accepts a reactive value of any content type, so callers must still check what `As` gives
    // them.
    if (field && field.type->kind == TypeKind::Reactive) return field;
    Log::Error(field ? "Error : " + propertyName + " is not a Property"
                     : "Error : Kernel doesn't contain  " + propertyName);
    return {};
}

void BindingSourceRootView::CheckExist() const {
    if (GetPropertyByName()) Log::Info(propertyName + " exists");
}

void IndexBindingSourceRootView::OnKernelLoaded() {
    auto* property = GetPropertyByName().As<Reactive<int>>();
    // Null covers two cases: no such reactive field, or one that does not hold an integer.
    if (!property) return Log::Error("not found" + propertyName);

    if (!scripts.empty()) {
        property->Subscribe([this](int value) { OrvikExtensions::OnChanged(scripts, value); }).AddTo(*this);
    }
    HandOver(*property, changeScripts);
}

void ToggleBindingSourceRootView::AddSetActive() { scripts = {GetNode().AddComponent<ToggleScriptSetActive>()}; }

void ToggleBindingSourceRootView::OnKernelLoaded() {
    // A null entry is only reported; the binding below still goes ahead.
    if (std::ranges::any_of(scripts, [](const auto& script) { return !script; })) Log::Error("err :scripts null");

    const auto push = [this](bool on) { OrvikExtensions::OnChanged(scripts, on); };
    const Value property = GetPropertyByName();
    if (const auto* flag = property.As<Reactive<bool>>()) {
        flag->Subscribe(push).AddTo(*this);
    } else if (const auto* number = property.As<Reactive<int>>()) {
        // Only 1 counts as on: 0, 2 and -1 all push false.
        number->Select([](int value) { return value == 1; }).Subscribe(push).AddTo(*this);
    }
}

}  // namespace Orvik

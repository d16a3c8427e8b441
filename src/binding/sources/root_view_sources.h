#pragma once

#include "binding/sources/property_bind_lists.h"

/// Sources that bind a field of the root view, once the host has loaded.

namespace Orvik {

class BindingSourceRootView : public BaseFrameworkView {
public:
    std::string propertyName;
    bool testCheckExist = false;

    /// Empty, and logged, unless the root view has a reactive value of that name.
    Value GetPropertyByName() const;
    /// An editing aid that logs whether it has.
    void CheckExist() const;

    ENGINE_TYPE(BindingSourceRootView, BaseFrameworkView, (propertyName, testCheckExist))
};

class IndexBindingSourceRootView : public BindingSourceRootView {
public:
    IndexBindings scripts;
    PropertyChangeScripts changeScripts;

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(IndexBindingSourceRootView, BindingSourceRootView, (scripts, changeScripts))
};

/// Follows a reactive bool, or a reactive integer as "is 1".
class ToggleBindingSourceRootView : public BindingSourceRootView {
public:
    Toggles scripts;

    /// An editing aid: makes it show and hide its own node, and nothing else.
    void AddSetActive();

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(ToggleBindingSourceRootView, BindingSourceRootView, (scripts))
};

}  // namespace Orvik

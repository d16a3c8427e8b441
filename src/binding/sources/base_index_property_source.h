#pragma once

#include "binding/sources/property_selector.h"
#include "core/views/base_framework_view.h"

namespace Orvik {

/// A component that stands for one reactive integer of the running game.
class BaseIndexPropertySource : public BaseFrameworkView {
public:
    bool disable = false;

    /// Raises `NullError` when there is none.
    virtual Reactive<int>& Property() { return *property_; }
    Reactive<int>& GetProperty() { return Property(); }
    void SetProperty(Reactive<int>& property) { property_.Link(property); }

protected:
    PropertyLink<int> property_;

    ENGINE_TYPE(BaseIndexPropertySource, BaseFrameworkView, (disable))
};

/// Selects its value on first use; changing the settings after that has no effect.
class BaseIndexPropertySourceRetriever : public BaseIndexPropertySource, public PropertySelector {
public:
    Reactive<int>& Property() override;
    virtual Reactive<int>* GetPropertyFromView(const Ref<Component>& owner) const { return IntMemberOf(owner); }

    ENGINE_TYPE(BaseIndexPropertySourceRetriever, BaseIndexPropertySource,
                (dataEnum, propertyName, view, customPropertyEnum))
};

}  // namespace Orvik

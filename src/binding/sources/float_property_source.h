#pragma once

#include "binding/sources/property_selector.h"
#include "core/views/base_framework_view.h"

namespace Orvik {

/// A component that stands for one reactive float of the running game.
class BaseFloatPropertySource : public BaseFrameworkView {
public:
    /// Raises `NullError` when there is none.
    virtual Reactive<float>& Property() { return *property_; }
    Reactive<float>& GetProperty() { return Property(); }
    void SetProperty(Reactive<float>& property) { property_.Link(property); }

protected:
    PropertyLink<float> property_;

    ENGINE_TYPE(BaseFloatPropertySource, BaseFrameworkView, ())
};

/// Selects, on first use, a member of the game controller, the root view, `view` or the player's record.
class BaseFloatPropertySourceRetriever : public BaseFloatPropertySource, public PropertySelector {
public:
    Reactive<float>& Property() override;
    /// The member of `view`.
    virtual Reactive<float>* GetRootViewProperty() const;

private:
    Reactive<float>* SelectFloat() const;

    ENGINE_TYPE(BaseFloatPropertySourceRetriever, BaseFloatPropertySource,
                (dataEnum, propertyName, view, customPropertyEnum))
};

}  // namespace Orvik

#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// A component that is pushed a value and shows it.
class BaseBindingAction : public BaseFrameworkView {
public:
    bool reloadOnEnable = false;

    /// Shows the stored value again.
    virtual void OnShow(bool overwritten) = 0;

protected:
    void OnEnable() override;

    ENGINE_TYPE(BaseBindingAction, BaseFrameworkView, (reloadOnEnable))
};

}  // namespace Orvik

#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// A view whose work is one routine, which ends when it is disabled. Each start runs another.
class BehaviourScriptBase : public BaseFrameworkView {
public:
    void StartAction() { StartRoutine(IeDoingAction()); }

protected:
    virtual Routine IeDoingAction() = 0;

    ENGINE_TYPE(BehaviourScriptBase, BaseFrameworkView, ())
};

/// The same for work that goes two ways.
class BehaviourScriptBaseToggle : public BaseFrameworkView {
public:
    void StartAction(bool isOn) { StartRoutine(IeDoingAction(isOn)); }

protected:
    virtual Routine IeDoingAction(bool isOn) = 0;

    ENGINE_TYPE(BehaviourScriptBaseToggle, BaseFrameworkView, ())
};

/// Only marks its node.
class SelectItemView : public BaseFrameworkView {
    ENGINE_TYPE(SelectItemView, BaseFrameworkView, ())
};

}  // namespace Orvik

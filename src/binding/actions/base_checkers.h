#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/toggle_script.h"

namespace Orvik {

/// A condition that screens and popups evaluate, and show, each time they open.
class BaseChecker : public BaseBaseActionScript {
public:
    Toggles toggles;
    bool setActiveThis = false;
    bool reverse = false;

    void DoAction() override { Check(); }
    virtual void Check();
    virtual bool GetCheck() = 0;

protected:
    virtual void OnCheck(bool /*computeCheck*/) {}

    ENGINE_TYPE(BaseChecker, BaseBaseActionScript, (toggles, setActiveThis, reverse))
};

/// One of the things that may open by themselves when a screen has been shown; it answers whether it did.
class BaseCheckScript : public BaseFrameworkView {
public:
    int levelStartCheck = -1;

    virtual bool Check() { return LevelInt() >= levelStartCheck; }

    ENGINE_TYPE(BaseCheckScript, BaseFrameworkView, (levelStartCheck))
};

}  // namespace Orvik

#pragma once

#include "binding/core/toggle_script.h"

namespace Orvik {

/// A condition that others can ask for, and that shows its own answer whenever it is enabled.
class ValidScriptBase : public BaseFrameworkView {
public:
    Toggles togglesOnEnable;
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;

    virtual bool IsValid() const = 0;

protected:
    void OnEnable() override;

    ENGINE_TYPE(ValidScriptBase, BaseFrameworkView, (togglesOnEnable, whenOn, whenOff))
};

/// One of the player's time windows is open.
class ValidScriptCountDownInRange : public ValidScriptBase {
public:
    int customTimeTickKey = 1;

    bool IsValid() const override;

    ENGINE_TYPE(ValidScriptCountDownInRange, ValidScriptBase, (customTimeTickKey))
};

/// The window is open, or the player has energy left.
class ValidScriptUnlimitedLife : public ValidScriptCountDownInRange {
public:
    bool IsValid() const override;

    ENGINE_TYPE(ValidScriptUnlimitedLife, ValidScriptCountDownInRange, ())
};

class ValidScriptCurrentScreen : public ValidScriptBase {
public:
    /// The name of the screen's node, in any letter case.
    std::string screenName;

    bool IsValid() const override;

    ENGINE_TYPE(ValidScriptCurrentScreen, ValidScriptBase, (screenName))
};

}  // namespace Orvik

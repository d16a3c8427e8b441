#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

class ProgressScript;
class ToggleScript;

/// A bar that runs from full to empty in game time.
class CooldownProgressScript : public BaseFrameworkView {
public:
    Ref<ProgressScript> progressScript;
    std::vector<Ref<ToggleScript>> activeWhenProgressing;
    bool onProgressing = false;

    /// Replaces a cooldown that is running, whose action is then never called.
    void StartCooldown(float time, Action afterCooldown);
    /// Ends the cooldown without its action.
    void ResetCoolDown();
    void LogCustomInt(int value) override { StartCooldown(static_cast<float>(value), {}); }

private:
    Routine RunDown(float time, Action afterCooldown);
    void SetProgressing(bool progressing);
    void SetBar(float fraction);

    Subscription cooldown_;

    ENGINE_TYPE(CooldownProgressScript, BaseFrameworkView, (progressScript, activeWhenProgressing))
};

}  // namespace Orvik

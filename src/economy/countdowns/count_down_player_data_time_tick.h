#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"

namespace Orvik {

struct TimeTickBind {
    /// Which of the player's time windows; `BaseCustomTimeTick` names the built-in ones.
    int timeTickKey = 0;
    /// Given the seconds left, rounded up.
    IndexBindings bindings;
    /// Started at every update for as long as the window is over.
    ActionScripts onCountDownFinish;

    ENGINE_RECORD(TimeTickBind, (timeTickKey, bindings, onCountDownFinish))
};

/// Counts the player's time windows down, once a second until it is disabled.
class CountDownPlayerDataTimeTick : public BaseFrameworkView {
public:
    bool countDownOnEnable = true;
    std::vector<TimeTickBind> timeTicks;

    void StartCountDown();

protected:
    void OnEnable() override;

private:
    void Update();

    Subscription disposable_;

    ENGINE_TYPE(CountDownPlayerDataTimeTick, BaseFrameworkView, (countDownOnEnable, timeTicks))
};

}  // namespace Orvik

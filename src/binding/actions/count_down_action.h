#pragma once

#include "binding/core/toggle_script.h"

namespace Orvik {

class ProgressScript;

/// Counts down on progress displays, in game time and while it is shown, and then gives a product.
class CountDownAction : public BaseFrameworkView {
public:
    bool startOnEnable = false;
    int startValue = 10;
    float delayStartCountDown = 1;
    int soundTick = 0;
    /// They get the number itself, not a fraction.
    std::vector<Ref<ProgressScript>> progresses;
    Toggles enableOnCountingDown;
    Product onFinishProduct = Product::Free();
    float speed = 1;
    /// The rest at each whole number.
    float delayEach = 0.3f;
    float delayClaim = 1;

    void StartCountDown();
    /// Nothing is given.
    void StopCountDown();

protected:
    void OnEnable() override;

private:
    Routine CountDown();
    void Display(float value);

    Subscription countDown_;

    ENGINE_TYPE(CountDownAction, BaseFrameworkView,
                (startOnEnable, startValue, delayStartCountDown, soundTick, progresses, enableOnCountingDown,
                 onFinishProduct, speed, delayEach, delayClaim))
};

}  // namespace Orvik

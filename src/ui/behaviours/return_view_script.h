#pragma once

#include "foundation/prelude.h"

namespace Orvik {

class BaseRxAnimator;

/// Animates the pooled item on its node in when it is shown, and gives it back a while later.
class ReturnViewScript : public Component {
public:
    float timeReturn = 1;
    bool destroy = false;
    std::vector<Ref<BaseRxAnimator>> animators;
    /// One that is still busy at the return is reported.
    std::vector<Ref<BaseRxAnimator>> checkAnimator;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GiveBack();

    Subscription timer_;

    ENGINE_TYPE(ReturnViewScript, Component, (timeReturn, destroy, animators, checkAnimator))
};

}  // namespace Orvik

#pragma once

#include "binding/core/toggle_script.h"

namespace Orvik {

class ProgressScript;

/// A toggle that plays an animation on progress displays, also while hidden. It ignores pushes during one.
class BaseRxToggleAnim : public ToggleScript {
public:
    std::vector<Ref<ProgressScript>> progressScripts;

    bool IsTweening() const { return isTweening_; }
    /// The running animation.
    const Subscription& Disposable() const { return run_; }

    /// Stops the animation and shows 0.
    virtual void ResetAnim();

protected:
    void Trigger(bool value) override;
    virtual void UpdateValue(bool reversed, float progress);
    /// It ends with `SetIsTweening(false)`.
    virtual Routine ToggleAnim(bool reversed) = 0;
    void SetIsTweening(bool tweening) { isTweening_ = tweening; }

private:
    Subscription run_;
    bool isTweening_ = false;

    ENGINE_TYPE(BaseRxToggleAnim, ToggleScript, (progressScripts))
};

}  // namespace Orvik

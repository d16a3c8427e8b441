#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/sources/binding_reactive_properties.h"

namespace Orvik {

/// Fills the node's image in game time, or empties it when the settings say `reverse`.
class RxImageFillAnimator : public BaseRxAnimatorInOnly {
public:
    float fillTime = 3;
    /// In place of the settings' start delay.
    float delayBefore = 0;
    float delayAfter = 0;
    Curve animationCurve;

    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;

private:
    void ShowProgress(float progress);

    ENGINE_TYPE(RxImageFillAnimator, BaseRxAnimatorInOnly, (fillTime, delayBefore, delayAfter, animationCurve))
};

/// Takes a number from 0 to 1 and back, in game time. An out does the same.
class RxAnimatorPopFloatBinding : public BaseRxAnimatorInOnly {
public:
    FloatBindingReactiveProperty property;
    std::vector<Ref<ProgressScript>> progressScripts;
    float speed = 1;
    /// The rest at the top.
    float delayAfter = 1;

    bool HasOut() const override { return true; }
    void ResetAnimation(bool setActive) override;
    /// Starts a pulse, or makes the one that is under way rise again.
    void DoAction() override;
    void OnChanged();

protected:
    void Register() override;
    void OnDisable() override { ResetAnim(); }
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }

private:
    void Rest();

    bool isTweening_ = false;
    bool reverse_ = false;

    ENGINE_TYPE(RxAnimatorPopFloatBinding, BaseRxAnimatorInOnly, (property, progressScripts, speed, delayAfter))
};

}  // namespace Orvik

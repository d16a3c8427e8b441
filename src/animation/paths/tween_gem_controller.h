#pragma once

#include "animation/core/rx_animator_shared_setting.h"
#include "economy/products/quantity.h"
#include "foundation/records/value_records.h"

namespace Orvik {

/// Launches a burst of coins or gems at one target. They are its node's children.
class TweenGemController : public Component {
public:
    /// All are played; the `RxBezierMove`s among them are aimed first.
    Animators tweens;
    Ref<Node> target;
    /// Two ways to aim, of which one is used: the end of each path stays relative to the target, or is put on it.
    bool overrideTarget = false;
    bool overrideLastPoint = false;
    /// Has no effect.
    int test123 = 0;

    /// The counter that a currency flies to: the anchor for gems or for gold, unless `targetByQuantity` names another.
    /// Null when there is none in the interface.
    static Ref<Node> CounterOf(Quantity quantity, const std::vector<IntTransform>& targetByQuantity);

    void SetTarget(const Ref<Node>& to) { target = to; }
    void StartTween();
    void Test() { StartTween(); }
    /// Shows the burst and launches it, or hides it for null.
    void FlyTo(const Ref<Node>& to);

    ENGINE_TYPE(TweenGemController, Component, (tweens, target, overrideTarget, overrideLastPoint, test123))
};

}  // namespace Orvik

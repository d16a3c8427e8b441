#pragma once

#include "animation/core/base_rx_animator.h"
#include "game/rings/prelude.h"

namespace Brannoc {

/// Flies a panel in from the source that `index` picks, and back to it, in game time.
class RxFromTarget : public BaseRxAnimator {
public:
    std::vector<Ref<Node>> froms;
    /// An anchored position.
    Vec3 to{0};
    Vec3 fromScale{1};
    Vec3 toScale{1};
    /// Also shapes the scale of a plain in.
    Curve moveCurve = Curve::Linear();
    Curve scaleCurve = Curve::Linear();
    float duration = 1;
    float durationScale = 1;
    bool test = false;

    /// Null when the index picks none; the panel then only changes its scale.
    Ref<Node> from() const { return HasIndex(froms, index) ? froms[index] : nullptr; }

    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    void ResetAnimation(bool setActive) override;
    using BaseRxAnimator::SetAtAnimationIn;
    void SetAtAnimationIn(bool setActive) override;
    /// An editing aid: plays the way in without showing the node.
    void Test();

protected:
    Routine ThisDoAnimate_In() override { return FlyIn(moveCurve); }
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    Routine FlyIn(Curve growth);
    void StartInTweens(const Curve& growth);
    float FlightSeconds() const { return std::max(duration, durationScale); }

    ENGINE_TYPE(RxFromTarget, BaseRxAnimator,
                (froms, to, fromScale, toScale, moveCurve, scaleCurve, duration, durationScale, test))
};

}  // namespace Brannoc

#pragma once

#include "animation/core/base_rx_animator.h"
#include "engine/tween/tween.h"

namespace Orvik {

/// Walks round a closed list of poses in game time. `timeEach` and `delayEach` need an entry for each pose: the length
/// of the leg that leaves it, and the pause after that.
class BaseRxWalkAnimator : public BaseRxAnimatorInOnly {
public:
    Ease ease = Ease::Linear;
    bool useCurve = false;
    Curve curve;
    std::vector<float> timeEach;
    std::vector<float> delayEach;
    /// All of them start with every leg.
    ActionScripts actionEach;

    bool Stop() const { return stop_; }
    /// Ends the walk before its next leg.
    void SetStop(bool stop) { stop_ = stop; }
    void StopAnim() override;

protected:
    virtual Tween StartLeg(Vec3 to, float seconds) = 0;
    Routine Walk(std::vector<Vec3> poses, Wait startDelay, bool loops);

private:
    bool stop_ = false;

    ENGINE_TYPE(BaseRxWalkAnimator, BaseRxAnimatorInOnly, (ease, useCurve, curve, timeEach, delayEach, actionEach))
};

class RxMoveAround : public BaseRxWalkAnimator {
public:
    std::vector<Vec3> localPoints;

protected:
    Routine ThisDoAnimate_In() override;
    Tween StartLeg(Vec3 to, float seconds) override;

    ENGINE_TYPE(RxMoveAround, BaseRxWalkAnimator, (localPoints))
};

/// Turns to each of its local angles by the shortest way.
class RxRotateSequence : public BaseRxWalkAnimator {
public:
    std::vector<Vec3> rotates;
    bool loop = true;

protected:
    Routine ThisDoAnimate_In() override;
    Tween StartLeg(Vec3 to, float seconds) override;

    ENGINE_TYPE(RxRotateSequence, BaseRxWalkAnimator, (rotates, loop))
};

}  // namespace Orvik

#pragma once

#include "animation/core/alpha_target.h"
#include "animation/core/base_rx_animator.h"
#include "animation/core/move_target.h"
#include "animation/transitions/animator_legs.h"

namespace Orvik {

/// Shows and hides a view by moving, scaling and fading it, all in real time. The in legs lead to the pose that the
/// node had when it registered, and the out legs from wherever it is to their `value`.
class RxAnimator : public BaseRxAnimator {
public:
    float inThenOutIdleDelay = 0;
    /// Restarted by the shown pose and hidden after an in-then-out. The settings have a list of their own.
    ParticleSystems onStartParticleSystems;
    SceneEvent afterInAction;
    RxAnimatorMove moveIn;
    RxAnimatorMove moveOut;
    RxAnimatorFade fadeIn;
    RxAnimatorFade fadeOut;
    RxAnimatorScale scaleIn;
    RxAnimatorScale scaleOut;
    /// Faded along with the node.
    std::vector<Ref<SpriteRenderer>> fadeRenderers;
    std::vector<Ref<RxAnimatorUpdatePos>> updatePoses;
    bool resetAnimOnStart = false;

    bool HasIn() const override { return moveIn.active || scaleIn.active || fadeIn.active; }
    bool HasOut() const override { return moveOut.active || scaleOut.active || fadeOut.active; }

    void ResetAnimation(bool setActive) override;
    using BaseRxAnimator::SetAtAnimationIn;
    void SetAtAnimationIn(bool setActive) override;
    Routine ThisDoAnimate_InThenOutIdle() override;

    void LogCustom() override;
    /// Editing aids: both moves keep the node's present x, or y.
    void FixX() { moveIn.value.x = moveOut.value.x = GetNode().AnchoredPosition().x; }
    void FixY() { moveIn.value.y = moveOut.value.y = GetNode().AnchoredPosition().y; }

protected:
    void Register() override;
    void OnDestroy() override;

    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    void ResetPosition();
    void ResetScale();
    void ResetAlpha();
    void SetAlphas(float own, float ofRenderers);
    void KillFades();
    void GiveTapsBack();

    /// Each runs from its direction's delay to the end of its legs.
    Routine PlayIn();
    Routine PlayOut();
    Routine PlayInAndOut();
    Routine PlayNext();

    void StartInLegs();
    void StartOutLegs();
    Tween StartMove(const RxAnimatorMove& leg, Vec3 to);
    Tween StartFade(const RxAnimatorFade& leg, float own, float ofRenderers);
    void FinishFadeIn();

    MoveTarget position_;
    AlphaTarget alpha_;
    Vec3 startPos_{0};
    Vec3 startScale_{1};
    float startAlpha_ = 1;

    ENGINE_TYPE(RxAnimator, BaseRxAnimator,
                (inThenOutIdleDelay, onStartParticleSystems, afterInAction, moveIn, moveOut, fadeIn, fadeOut, scaleIn,
                 scaleOut, fadeRenderers, updatePoses, resetAnimOnStart))
};

}  // namespace Orvik

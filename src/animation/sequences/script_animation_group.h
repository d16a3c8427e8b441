#pragma once

#include "animation/core/alpha_target.h"
#include "animation/core/move_target.h"
#include "core/views/base_framework_view.h"

namespace Orvik {

/// One node's part in a group's timeline: when it shows, and a linear track each for position, scale and alpha. The
/// times after a track only lengthen the cycle.
class ScriptAnimationItem : public BaseFrameworkView {
public:
    /// Shifts all other times.
    float Delay = 0;
    /// The node is shown from the first of these moments until the second.
    float ActiveDelay = 0;
    float ActiveTime = 999;

    bool Move = false;
    Vec3 StartMove{1};
    Vec3 EndMove{1};
    float MoveDelay = 0;
    float MoveTime = 1;
    float MoveDelayAfter = 0;

    bool Scale = false;
    Vec3 StartScale{1};
    Vec3 EndScale{1};
    float ScaleDelay = 0;
    float ScaleTime = 1;
    float ScaleDelayAfter = 0;

    bool Fade = false;
    float StartFade = 1;
    float EndFade = 0;
    float FadeDelay = 0;
    float FadeTime = 1;
    float FadeAfter = 0;

    /// Takes the pose of that moment of the group's clock.
    void OnChanged(float time);
    float GetLargestTime() const;
    void applyAlpha(float alpha) { alpha_.SetAlpha(alpha); }

protected:
    void Register() override;

private:
    MoveTarget position_;
    AlphaTarget alpha_;

    ENGINE_TYPE(ScriptAnimationItem, BaseFrameworkView,
                (Delay, ActiveDelay, ActiveTime, Move, StartMove, EndMove, MoveDelay, MoveTime, MoveDelayAfter, Scale,
                 StartScale, EndScale, ScaleDelay, ScaleTime, ScaleDelayAfter, Fade, StartFade, EndFade, FadeDelay,
                 FadeTime, FadeAfter))
};

/// Drives its items from one clock of game time, which starts over when the longest of them has ended.
class ScriptAnimationGroup : public Component {
public:
    std::vector<Ref<ScriptAnimationItem>> Items;
    bool IdleOnEnable = true;
    float t = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { t = 0; }

private:
    void Advance(float cycle);

    ENGINE_TYPE(ScriptAnimationGroup, Component, (Items, IdleOnEnable, t))
};

}  // namespace Orvik

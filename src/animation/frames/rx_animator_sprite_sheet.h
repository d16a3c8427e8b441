#pragma once

#include "animation/core/base_rx_animator.h"
#include "engine/render/sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvik {

/// Sprites that are spread over a time.
struct ScriptAnimationData {
    std::vector<Sprite> sprites;
    bool useCurve = false;
    Curve curve = Curve::Linear();
    float time = 0.5f;

    /// How far through the sprites it is at a share of its time.
    float Evaluate(float t) const { return t > 1 ? 1 : Shaped(t); }
    /// Not kept within the list.
    int GetSpriteIndex(float t) const { return IndexAt(Shaped(t)); }
    int GetSpriteIndex(float t, const Curve& /*unused*/) const { return GetSpriteIndex(t); }
    /// Raises `std::out_of_range` when there are no sprites.
    const Sprite& SpriteAt(float t) const { return sprites.at(IndexAt(Clamp01(Evaluate(t)))); }

private:
    float Shaped(float t) const { return useCurve ? curve.Evaluate(t) : t; }
    int IndexAt(float share) const { return RoundToInt(share * static_cast<float>(Count(sprites) - 1)); }

    ENGINE_RECORD(ScriptAnimationData, (sprites, useCurve, curve, time))
};

struct ListScriptAnimationData {
    std::vector<ScriptAnimationData> animations;

    const std::vector<ScriptAnimationData>& Animations() const { return animations; }

    ENGINE_RECORD(ListScriptAnimationData, (animations))
};

/// Plays the sheet that its `index` picks, in game time.
class RxAnimatorSpriteSheet : public BaseRxAnimatorInOnly {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<ScriptAnimationData> animations;
    bool loop = true;
    std::vector<ListScriptAnimationData> listRandoms;

    /// One of `listRandoms`, drawn anew each time; `animations` when there are none.
    const std::vector<ScriptAnimationData>& Animations() const;
    void ResetAnimation(bool setActive) override;
    void LogCustom() override;

protected:
    bool MircoCoroutine() const override { return true; }
    Routine ThisDoAnimate_In() override;

    ENGINE_TYPE(RxAnimatorSpriteSheet, BaseRxAnimatorInOnly, (spriteRenderer, animations, loop, listRandoms))
};

/// Marks a view whose sprites are captured into a sheet. It does nothing during play.
class AnimationSpriteSheetCapture : public BaseFrameworkView {
    ENGINE_TYPE(AnimationSpriteSheetCapture, BaseFrameworkView, ())
};

}  // namespace Orvik

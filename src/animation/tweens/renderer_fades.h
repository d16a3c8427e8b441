#pragma once

#include "animation/tweens/base_tween_script.h"
#include "engine/tween/ease.h"

/// Fades in game time. Neither stopping nor resetting the script ends one that is under way.

namespace Engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// Fades a colour of a mesh's own material.
class RxFadeMesh : public BaseTweenScript {
public:
    Ref<MeshRenderer> meshRenderer;
    float from = 0;
    float to = 0;
    float time = 1;
    /// Has no effect.
    float delay = 0;
    /// Noted when it registers.
    Color startColor = Color::White;
    std::string colorName = "_BaseColor";

    void Tween() override;
    void ResetTween() override;
    /// An editing aid: shows whether `colorName` is the right one.
    void SetColor() { Paint(Color{0, 1, 0, 1}); }

protected:
    void Register() override;

private:
    void Paint(Color color);

    ENGINE_TYPE(RxFadeMesh, BaseTweenScript, (meshRenderer, from, to, time, delay, startColor, colorName))
};

class RxFadeSpriteRenderer : public BaseTweenScript {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float from = 1;
    float to = 0;
    float time = 1;
    float delay = 0;
    Ease ease = Ease::Unset;

    void Tween() override;
    void ResetTween() override;

protected:
    void Register() override;

private:
    void Paint(Color color);

    Color startColor_ = Color::White;

    ENGINE_TYPE(RxFadeSpriteRenderer, BaseTweenScript, (spriteRenderer, from, to, time, delay, ease))
};

}  // namespace Orvik

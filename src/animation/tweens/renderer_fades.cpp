/*
 * Fades the alpha of a mesh material's colour or of a sprite, through float tweens that paint each
 * value. Both scripts note the colour when they register and vary only its alpha, so a reset
 * brings the noted alpha back too. The base call comes first because it registers the script, and
 * the tween needs the noted colour.
 */
#include "animation/tweens/renderer_fades.h"

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(RxFadeMesh, RxFadeSpriteRenderer);

void RxFadeMesh::Register() {
    if (IsPresent(meshRenderer)) startColor = meshRenderer->OwnMaterial().GetColor(colorName);
}

void RxFadeMesh::Tween() {
    BaseTweenScript::Tween();
    // The tween belongs to this script and not to the node, so the kill in `StopTween` does not
    // reach it.
    Tweens::Float(from, to, time, [this](float alpha) { Paint(startColor.WithAlpha(alpha)); }, this);
}

void RxFadeMesh::ResetTween() {
    BaseTweenScript::ResetTween();
    Paint(startColor);
}

void RxFadeMesh::Paint(Color color) {
    if (meshRenderer) meshRenderer->OwnMaterial().SetColor(colorName, color);
}

void RxFadeSpriteRenderer::Register() {
    if (IsPresent(spriteRenderer)) startColor_ = spriteRenderer->color;
}

void RxFadeSpriteRenderer::Tween() {
    BaseTweenScript::Tween();
    const auto paint = [this](float alpha) { Paint(startColor_.WithAlpha(alpha)); };
    Tweens::Float(from, to, time, paint, this).SetDelay(delay).SetEase(ease);
}

void RxFadeSpriteRenderer::ResetTween() {
    BaseTweenScript::ResetTween();
    Paint(startColor_);
}

void RxFadeSpriteRenderer::Paint(Color color) {
    if (spriteRenderer) spriteRenderer->color = color;
}

}  // namespace Orvik

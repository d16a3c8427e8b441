/*
 * Finds the component that carries a node's opacity, then sets or tweens it through one pointer to
 * the float inside that component. Without a holder, setting and fading do nothing.
 */
#include "animation/core/alpha_target.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

AlphaTarget AlphaTarget::Of(const Node& node) {
    // The order is the priority: on a node with both a group and an image, the group is the one
    // that fades.
    if (const auto group = node.GetComponent<CanvasGroup>()) return AlphaTarget(group);
    if (const auto image = node.GetComponent<Image>()) return AlphaTarget(image);
    if (const auto sprite = node.GetComponent<SpriteRenderer>()) return AlphaTarget(sprite);
    if (const auto label = node.GetComponent<Label>()) return AlphaTarget(label);
    return AlphaTarget(node.GetComponent<TextRenderer>());
}

void AlphaTarget::SetAlpha(float alpha) const {
    if (holder_) *alpha_ = alpha;
}

Tween AlphaTarget::FadeTo(float alpha, float seconds) const {
    if (!holder_) return {};
    // The lambdas copy the pointer instead of capturing this, so the tween may outlive this
    // object, though not the holder.
    return Tweens::Property(
        holder_, [value = alpha_](Component&) { return *value; },
        [value = alpha_](Component&, float shown) { *value = shown; }, alpha, seconds);
}

void AlphaTarget::KillTweens() const { Tweens::Kill(holder_); }

void AlphaTarget::SetTakesTaps(bool takesTaps) const {
    if (const auto group = holder_.As<CanvasGroup>()) group->blocksRaycasts = takesTaps;
}

}  // namespace Orvik

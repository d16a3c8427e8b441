/*
 * Turns a tilt, or an amount of received liquid, into node positions, sprite heights and scales.
 * Layers are stacked from the mouth downwards: each gets its height first, and that height then
 * sets where the next one begins. Heights come from a table through BetweenSteps, which blends
 * neighbouring entries. Nothing is kept between calls, so every pose follows from its arguments
 * and the configured fields alone.
 */
#include "game/templates/pouring/pour_parts.h"

#include "foundation/collections/present_entries.h"

namespace Orvik {
namespace {

constexpr int kLastStep = 4;
constexpr float kUprightTilt = 0.25f;
/// The first liquid in a bottle also fills its round bottom.
constexpr float kFirstLayers = 1.5f;

void SetLocalY(const Component& part, float y) {
    Vec3 position = part.GetNode().LocalPosition();
    position.y = y;
    part.GetNode().SetLocalPosition(position);
}

/// A sprite with a height of 0 is drawn at its own, so it is flattened instead.
void SetHeight(SpriteRenderer& liquid, const Ref<SpriteRenderer>& bottom, float height) {
    liquid.size.y = height;
    Vec3 scale = liquid.GetNode().LocalScale();
    scale.y = height == 0 ? 0 : 1;
    liquid.GetNode().SetLocalScale(scale);
    if (IsPresent(bottom)) SetLocalY(*bottom, -height);
}

}  // namespace

ENGINE_REGISTER(AnchorCenterOfRotateObject, ScaleApply, SpriteSizeAndAnchor);

float BetweenSteps(const std::vector<float>& table, int step, float fraction) {
    if (table.empty()) return 0;
    // Both ends are clamped, so `step + 1` may run past the table. With {0, 30, 50}, step 1 and
    // fraction 0.5 give 40, while step 2 gives 50 for any fraction.
    const auto at = [&](int index) { return table[std::clamp(index, 0, Count(table) - 1)]; };
    return Lerp(at(step), at(step + 1), fraction);
}

void AnchorCenterOfRotateObject::AnchorX() const {
    if (!IsPresent(targetRotate) || !IsPresent(anchorX1) || !IsPresent(anchorX2)) return;
    targetRotate->SetPosition({(anchorX1->Position().x + anchorX2->Position().x) / 2, targetRotate->Position().y, 0});
}

void ScaleApply::Apply(float t) const {
    const Vec3 scale(Lerp(widthScaleFrom, widthScaleTo, widthScaleCurve.Evaluate(t)), 0);
    ForEachPresent(widthScales, [&](Node& node) { node.SetLocalScale(scale); });
}

void SpriteSizeAndAnchor::Apply(float t) const {
    // Limits the tilt to the table, and to 0 when the table is empty.
    t = Clamp(t, 0, std::max(Count(sizeWhenRotating) - 1, 0));
    const int step = FloorToInt(t);
    const float fraction = t - step;
    const float size = BetweenSteps(sizeWhenRotating, step, fraction);
    const auto heightOf = [&](int layer) {
        // The bottom layer never empties here; it switches between two scales at a tilt of 0.25,
        // without a blend.
        if (layer == 0) return size * (t < kUprightTilt ? bottomSizeScaleIdle : bottomSizeScalePouring);
        const int fromTop = Count(renderers) - 1 - layer;
        // With four layers at tilt 2.25, the top one is gone, the second keeps 0.75 of its height
        // and the third is full. During step 0 no layer shrinks.
        if (fromTop < step - 1) return 0.0f;
        return fromTop == step - 1 ? (1 - fraction) * size : size;
    };

    // The space above the liquid closes over the first step, and `lastAdjust` comes in between
    // tilts 4 and 5.
    float depth = onTopSize * (1 - Clamp01(t)) + topAdjust + Clamp01(t - kLastStep) * lastAdjust;
    for (int layer = Count(renderers) - 1; layer >= 0; --layer) {
        const float height = heightOf(layer);
        SetHeight(*renderers[layer], bottomRenderers.at(layer), height);
        SetLocalY(*renderers[layer], -depth - gapAdjust);
        // Taking the gap off here makes neighbours overlap by it. From depth 1 with height 2 and
        // gap 0.1, the first layer spans -1.1 to -3.1 and the next starts at -3.
        depth += height - gapAdjust;
    }
}

void SpriteSizeAndAnchor::UpdateWaveFill(const std::vector<int>& values, float t) const {
    const float layer = BetweenSteps(sizeWhenRotating, 0, 0);
    const float bottle = onTopSize + topAdjust + 6 * layer + 3 * gapAdjust;
    const float height = values.empty() ? Clamp01(t) * kFirstLayers * layer + std::max(t - 1, 0.0f) * layer : layer * t;
    // The two cases meet: one layer poured into an empty bottle has its surface at `bottle` - 3
    // layers, which is the floor used when `values` holds one entry.
    const float floor =
        values.empty() ? bottle - kFirstLayers * layer : bottle - layer - (layer * Count(values) + layer);
    SetHeight(*fillUpRenderer, fillUpBottomRenderers, height);
    // The position is that of the upper edge, so the surface rises while the lower end stays at
    // `floor`.
    SetLocalY(*fillUpRenderer, -(floor - height));
}

}  // namespace Orvik

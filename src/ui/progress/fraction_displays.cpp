/*
 * Turns a fraction into something visible: a fill, a position, a size, a colour, a pose or a
 * material property. In each kind `Trigger` calls the base first, which stores the value as the
 * start of the next timed change, and then writes the blend of its two ends to the target. The
 * kinds that hold a reference to their target check it first, so an unassigned one is passed over.
 */
#include "ui/progress/fraction_displays.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(ProgressScriptFill, ProgressScriptAnchorPos, ProgressScriptSize, ProgressScriptFade,
                ProgressScriptTween, ProgressScriptJelly, ProgressScriptTextureOffset, ProgressFillMaterial);
ENGINE_REGISTER_METHODS(ProgressScriptFill, SetInstant);

void ProgressScriptFill::Trigger(float value) {
    ProgressScript::Trigger(value);
    SetInstant(value);
}

void ProgressScriptFill::SetInstant(float value) {
    if (IsPresent(fillImg)) fillImg->fillAmount = value;
    // The percentage is rounded and capped at 100, but the fill gets the value as it came: 0.456
    // reads 46%, and 1.2 reads 100%. There is no lower bound, so -0.1 reads -10%.
    if (textPerfect) textPerfect->text = fmt::format("{}%", std::min(RoundToInt(value * 100), 100));
}

void ProgressScriptAnchorPos::Trigger(float value) {
    ProgressScript::Trigger(value);
    if (IsPresent(rt)) rt->SetAnchoredPosition(Lerp(from, to, value));
}

void ProgressScriptSize::Trigger(float value) {
    ProgressScript::Trigger(value);
    if (IsPresent(rectTransform)) rectTransform->SetSizeDelta(Lerp(from, to, value));
}

void ProgressScriptFade::Trigger(float value) {
    ProgressScript::Trigger(value);
    // The colour is blended once and kept in the closure. The parameter is generic because images
    // and sprite renderers are different types that both have a `color`.
    const auto paint = [color = Lerp(colorOff, colorOn, value)](auto& target) { target.color = color; };
    ForEachPresent(target1, paint);
    ForEachPresent(target2, paint);
}

void ProgressScriptTween::Trigger(float value) {
    ProgressScript::Trigger(value);
    Blend(value, to, toEuler, toScale);
}

void ProgressScriptTween::TriggerToggle(float value, bool reverse) {
    ProgressScript::TriggerToggle(value, reverse);
    // Both directions start from the same `from` values and differ in their ends. The reversed one
    // blends directly, because `Trigger` would head for the ordinary ends.
    reverse ? Blend(value, toReverse, toEulerReverse, toScaleReverse) : Trigger(value);
}

void ProgressScriptTween::Blend(float value, Vec3 endPosition, Vec3 endEuler, Vec3 endScale) {
    if (localPos) GetNode().SetLocalPosition(Lerp(from, endPosition, value));
    if (euler) GetNode().SetLocalEulerAngles(Lerp(fromEuler, endEuler, value));
    if (scale) GetNode().SetLocalScale(Lerp(fromScale, endScale, value));
}

void ProgressScriptJelly::Trigger(float value) {
    ProgressScript::Trigger(value);
    // The curve reshapes the fraction before the blend. If it gives 0.5 at a value of 0.2, a move
    // from 0 to 10 stands at 5 by then.
    GetNode().SetLocalPosition(Lerp(posFrom, posTo, curvePos.Evaluate(value)));
    GetNode().SetLocalScale({Lerp(scaleFrom.x, scaleTo.x, curveScaleX.Evaluate(value)),
                             Lerp(scaleFrom.y, scaleTo.y, curveScaleY.Evaluate(value)),
                             Lerp(scaleFrom.z, scaleTo.z, curveScaleZ.Evaluate(value))});
}

void ProgressScriptTextureOffset::Trigger(float value) {
    ProgressScript::Trigger(value);
    if (!IsPresent(rdr)) return;
    // Writing to `rdr->material` shows on whatever else uses that material. Without one to share,
    // the renderer's own is used even when `shareMaterial` is set.
    Material& material = shareMaterial && rdr->material ? *rdr->material : rdr->OwnMaterial();
    // Each pair holds the start and the end of one axis, not a point: `fromToX` of (0, 2) gives a
    // horizontal offset of 0.5 at 0.25.
    material.textureOffset = {Lerp(fromToX.x, fromToX.y, value), Lerp(fromToY.x, fromToY.y, value)};
}

void ProgressScriptTextureOffset::Reset() { rdr = GetComponent<Renderer>(); }

void ProgressFillMaterial::Trigger(float value) {
    ProgressScript::Trigger(value);
    CheckRegister();
    if (debug) Log::Info(fmt::to_string(value));
    if (IsPresent(meshRenderer)) meshRenderer->OwnMaterial().SetFloat(propertyName, value);
}

}  // namespace Orvik

/*
 * Moves or resizes nodes by the toggle value. These triggers set the result at once, except that
 * the size can be eased by a tween.
 */
#include "binding/toggles/pose_toggles.h"

#include "engine/tween/tweens.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptAnchorPos, ToggleScriptPos, CopyPosition, ToggleScriptTransformConfigData,
                ToggleScriptSizeDelta);

void ToggleScriptAnchorPos::Trigger(bool value) {
    if (IsPresent(rectTransform)) rectTransform->SetAnchoredPosition(value ? onAnchorPos : offAnchorPos);
}

void CopyPosition::Trigger(bool value) {
    const Ref<Node>& from = value ? transform1 : transform2;
    const Ref<Node>& to = value ? transform2 : transform1;
    if (IsPresent(from) && IsPresent(to)) to->SetPosition(from->Position());
}

void ToggleScriptSizeDelta::Trigger(bool value) {
    if (!IsPresent(rectTransform)) return;
    const Vec2 size = value ? sizeOn : sizeOff;
    if (!tween.value) return rectTransform->SetSizeDelta(size);
    // Ends what still runs on the node. Otherwise a quick change of value could leave two tweens
    // pulling the size towards different ends.
    Tweens::Kill(rectTransform);
    Tweens::SizeDelta(rectTransform, size, tween.value2);
}

}  // namespace Orvik

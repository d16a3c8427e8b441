/*
 * Lays the node's rectangle between two points by setting its centre, width and rotation; the
 * overloads that take nodes reduce to the one that takes positions.
 */
#include "animation/tweens/ui_line_between_script.h"

#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(UILineBetweenScript) &&
    RegisterMethod<UILineBetweenScript>("Set", static_cast<void (UILineBetweenScript::*)()>(&UILineBetweenScript::Set));

void UILineBetweenScript::Set(const Ref<Node>& from, const Ref<Node>& to) {
    if (IsPresent(from) && IsPresent(to)) Set(from->AnchoredPosition(), to->AnchoredPosition());
}

void UILineBetweenScript::Set(Vec2 posFrom, Vec2 posTo) {
    Node& line = GetNode();
    const Vec2 span = posFrom - posTo;
    line.SetAnchoredPosition((posFrom + posTo) / 2.0f + adjustPos);
    line.SetSizeDelta({glm::length(span), line.SizeDelta().y});
    // From (0, 0) to (3, 4) the span is (-3, -4): length 5, midpoint (1.5, 2), angle about -127
    // degrees. The rectangle's own x axis therefore points from `posTo` towards `posFrom`.
    line.SetEulerAngles({0, 0, std::atan2(span.y, span.x) * kRadToDeg});
}

}  // namespace Orvik

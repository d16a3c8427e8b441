#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Stretches and turns its rectangle into a line between two anchored positions.
class UILineBetweenScript : public Component {
public:
    Vec2 adjustPos{0};
    Ref<Node> rectTransform1;
    Ref<Node> rectTransform2;

    void Set() { Set(rectTransform1, rectTransform2); }
    void Set(const Ref<Node>& from, const Ref<Node>& to);
    void Set(Vec2 posFrom, Vec2 posTo);

    ENGINE_TYPE(UILineBetweenScript, Component, (adjustPos, rectTransform1, rectTransform2))
};

}  // namespace Orvik

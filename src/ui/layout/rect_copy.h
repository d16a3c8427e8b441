#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The recorded shape of a rectangle. Its defaults are those of a node.
struct RectCopy {
    Vec2 anchorPosition{0};
    Vec2 size{0};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};

    static RectCopy Copy(const Ref<Node>& rect);
    void Apply(const Ref<Node>& rect) const;

    ENGINE_RECORD(RectCopy, (anchorPosition, size, anchorMin, anchorMax, pivot))
};

}  // namespace Orvik

/*
 * Records the position, size, anchors and pivot of a node as one value, and writes all five back
 * to a node on request.
 */
#include "ui/layout/rect_copy.h"

namespace Orvik {

ENGINE_REGISTER(RectCopy);

RectCopy RectCopy::Copy(const Ref<Node>& rect) {
    return {rect->AnchoredPosition(), rect->SizeDelta(), rect->AnchorMin(), rect->AnchorMax(), rect->Pivot()};
}

void RectCopy::Apply(const Ref<Node>& rect) const {
    rect->SetAnchoredPosition(anchorPosition);
    rect->SetSizeDelta(size);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
}

}  // namespace Orvik

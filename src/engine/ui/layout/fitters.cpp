/*
 * Two controllers that set the size of their own node, one from its measured content and the other
 * from a ratio. Both observe the node's present size, so a size changed from elsewhere makes them
 * arrange again.
 */
#include "engine/ui/layout/fitters.h"

namespace Engine {

ENGINE_REGISTER(ContentSizeFitter, AspectFitter);

// The modes need no entry of their own, because they act only through the fitted size.
void ContentSizeFitter::Observe(Fingerprint& inputs) { inputs.Add(GetNode().Size(), FittedSize()); }

void ContentSizeFitter::Arrange() { GetNode().SetSize(FittedSize()); }

Vec2 ContentSizeFitter::FittedSize() const {
    Vec2 size = GetNode().Size();
    for (const int axis : {kHorizontal, kVertical}) {
        const FitMode mode = axis == kHorizontal ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const Extent extent = item_.Measure(axis);
        size[axis] = mode == FitMode::MinSize ? extent.min : extent.preferred;
    }
    return size;
}

void AspectFitter::Observe(Fingerprint& inputs) { inputs.Add(aspectMode, aspectRatio, GetNode().Size(), ParentSize()); }

void AspectFitter::Arrange() {
    // The negated comparison also turns away NaN, and keeps zero out of the division below.
    if (aspectMode == AspectMode::None || !(aspectRatio > 0)) return;
    Node& node = GetNode();
    Vec2 size = node.Size();
    bool keepWidth = aspectMode == AspectMode::WidthControlsHeight;
    if (aspectMode == AspectMode::FitInParent || aspectMode == AspectMode::EnvelopeParent) {
        size = ParentSize();
        // For a 400 by 200 parent and a ratio of 1 the width is not the tighter side:
        // `FitInParent` keeps the height and gives 200 by 200, `EnvelopeParent` keeps the width
        // and gives 400 by 400.
        keepWidth = (size.x < size.y * aspectRatio) == (aspectMode == AspectMode::FitInParent);
        node.SetAnchors(Vec2(0), Vec2(1));
        node.SetAnchoredPosition(Vec2(0));
    }
    node.SetSize(keepWidth ? Vec2(size.x, size.x / aspectRatio) : Vec2(size.y * aspectRatio, size.y));
}

Vec2 AspectFitter::ParentSize() const {
    const Node* parent = GetNode().ParentNode();
    return parent ? parent->Size() : Vec2(0);
}

}  // namespace Engine

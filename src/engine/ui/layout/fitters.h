#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

ENGINE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its node to the label, image or layout group on it.
class ContentSizeFitter : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ENGINE_TYPE(ContentSizeFitter, LayoutController, (horizontalFit, verticalFit))

protected:
    void Rewire() override { item_ = LayoutItem(GetNode()); }
    void Observe(Fingerprint& inputs) override;
    void Arrange() override;

private:
    Vec2 FittedSize() const;

    LayoutItem item_;
};

ENGINE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps its node at a ratio of width to height.
class AspectFitter : public LayoutController {
public:
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    ENGINE_TYPE(AspectFitter, LayoutController, (aspectMode, aspectRatio))

protected:
    void Observe(Fingerprint& inputs) override;
    void Arrange() override;

private:
    Vec2 ParentSize() const;
};

}  // namespace Engine

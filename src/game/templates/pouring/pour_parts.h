#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "foundation/prelude.h"

/// The parts of a bottle that tilts and pours. A tilt runs from 0, upright, to 5, and each whole step empties a layer.

namespace Orvik {

/// Keeps a node midway between two others, across.
struct AnchorCenterOfRotateObject {
    Ref<Node> targetRotate;
    Ref<Node> anchorX1;
    Ref<Node> anchorX2;

    void AnchorX() const;

    ENGINE_RECORD(AnchorCenterOfRotateObject, (targetRotate, anchorX1, anchorX2))
};

/// Widens the liquid as the bottle leans.
struct ScaleApply {
    std::vector<Ref<Node>> widthScales;
    Vec2 widthScaleFrom{1};
    Vec2 widthScaleTo{3};
    Curve widthScaleCurve = Curve::Linear();

    void Apply(float t) const;

    ENGINE_RECORD(ScaleApply, (widthScales, widthScaleFrom, widthScaleTo, widthScaleCurve))
};

/// Sizes and stacks the layers of liquid, which hang from the bottle's mouth.
struct SpriteSizeAndAnchor {
    using Renderers = std::vector<Ref<SpriteRenderer>>;

    /// One of each for every layer, from the bottom.
    Renderers renderers;
    Renderers surfaceRenderers;
    Renderers bottomRenderers;
    float onTopSize = 0;
    /// A layer's height at each whole tilt.
    std::vector<float> sizeWhenRotating;
    float topAdjust = 0;
    float gapAdjust = 0;
    float lastAdjust = 0;
    /// The liquid that is being received.
    Ref<SpriteRenderer> fillUpRenderer;
    Ref<SpriteRenderer> fillUpSurfaceRenderer;
    Ref<SpriteRenderer> fillUpWaveRenderer;
    Ref<SpriteRenderer> fillUpBottomRenderers;
    Ref<SpriteRenderer> pouringLineInside;
    Ref<SpriteRenderer> pouringLineOutSide;
    float bottomSizeScaleIdle = 1.1f;
    float bottomSizeScalePouring = 3;

    void Apply(float t) const;
    /// Shows `t` layers of new liquid on top of `values`.
    void UpdateWaveFill(const std::vector<int>& values, float t) const;

    ENGINE_RECORD(SpriteSizeAndAnchor,
                  (renderers, surfaceRenderers, bottomRenderers, onTopSize, sizeWhenRotating, topAdjust, gapAdjust,
                   lastAdjust, fillUpRenderer, fillUpSurfaceRenderer, fillUpWaveRenderer, fillUpBottomRenderers,
                   pouringLineInside, pouringLineOutSide, bottomSizeScaleIdle, bottomSizeScalePouring))
};

/// The value between entry `step` and the next. Past the end of the table its last entry holds; an empty one gives 0.
float BetweenSteps(const std::vector<float>& table, int step, float fraction);

}  // namespace Orvik

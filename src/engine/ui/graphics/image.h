#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// `Sliced` is the same as `Simple` for a sprite without borders.
ENGINE_ENUM(ImageType, Simple, Sliced, Filled);
/// From the left, from the bottom, and clockwise from the top.
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A sprite, or without one a plain rectangle.
class Image : public Graphic, public IMeasurable {
public:
    Sprite sprite;
    ImageType type = ImageType::Sliced;
    /// Fits an unsliced sprite into the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Scales the borders of a sliced sprite.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Shown between 0 and 1. A sliced sprite keeps both its ends as it fills.
    float fillAmount = 1;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    /// Gives the node the size of the sprite.
    void SetNativeSize();

    void Paint(Painter& painter, Color shown) override;
    Extent Measure(int axis) override { return {.preferred = sprite.Size()[axis]}; }

    ENGINE_TYPE(Image, Graphic, (sprite, type, preserveAspect, borderScale, fillMethod, fillAmount, fillReversed))

private:
    bool IsSliced() const { return type != ImageType::Simple && sprite.IsSliced(); }
    Rect Frame() const;
    void PaintBar(Painter& painter, const Rect& frame, Color shown) const;
    void PaintPie(Painter& painter, const Rect& frame, Color shown) const;
};

/// A whole picture stretched over the rectangle, such as one that was downloaded: `Sprite(Texture::Decode(bytes))`.
class RawImage : public Graphic {
public:
    Sprite texture;

    void Paint(Painter& painter, Color shown) override;

    ENGINE_TYPE(RawImage, Graphic, (texture))
};

}  // namespace Engine

/*
 * Draws a sprite into its node's rectangle, either whole, sliced or partly filled. `Paint` works
 * out the frame and draws a full image directly; a partial fill goes on to `PaintBar` or
 * `PaintPie`, which therefore only get amounts strictly between 0 and 1. Both build their vertices
 * from fractions of the frame, used for the position and the texture coordinate alike, so a
 * partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/painter.h"

namespace Engine {

ENGINE_REGISTER(Image, RawImage);

namespace {

Vertex VertexAt(const Rect& frame, Vec2 fraction, Color color) {
    return {Vec3(frame.min + frame.size * fraction, 0), fraction, color};
}

/// Where a ray from the centre of the unit square leaves it, `turns` clockwise from the top.
Vec2 EdgeOfSquare(float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Scales the direction until its larger component is 0.5. An eighth of a turn gives (0.707,
    // 0.707), and so the corner (1, 1). The larger component is at least 0.707, so the division is
    // sound for any finite angle.
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    Node& node = GetNode();
    node.SetAnchors(node.AnchorMin(), node.AnchorMin());
    node.SetSizeDelta(sprite.Size());
}

void Image::Paint(Painter& painter, Color shown) {
    const Rect frame = Frame();
    if (frame.size.x <= 0 || frame.size.y <= 0) return;

    // Both comparisons are negated so that a NaN amount ends in drawing nothing.
    if (type == ImageType::Filled && !(fillAmount >= 1)) {
        if (!(fillAmount > 0)) return;
        return fillMethod == FillMethod::Radial ? PaintPie(painter, frame, shown) : PaintBar(painter, frame, shown);
    }
    if (IsSliced()) return painter.DrawSliced(sprite, frame, shown, borderScale);
    painter.DrawSprite(sprite, frame, shown);
}

Rect Image::Frame() const {
    Rect rect = GetNode().LocalRect();
    const Vec2 natural = sprite.Size();
    if (!preserveAspect || IsSliced() || natural.x <= 0 || natural.y <= 0) return rect;
    // The smaller ratio fits both axes: a 200 by 100 sprite in a 100 by 100 rectangle is scaled by
    // 0.5 to 100 by 50.
    const Vec2 size = natural * std::min(rect.size.x / natural.x, rect.size.y / natural.y);
    // Keeps the pivot at the local origin, so the fitted picture shrinks towards the pivot and not
    // always towards the centre.
    return {-GetNode().Pivot() * size, size};
}

void Image::PaintBar(Painter& painter, const Rect& frame, Color shown) const {
    const int axis = fillMethod == FillMethod::Vertical ? kVertical : kHorizontal;
    Vec2 from(0);
    Vec2 to(1);
    if (fillReversed) {
        // An amount of 0.25 covers 0.75 to 1 here, and 0 to 0.25 in the other case.
        from[axis] = 1 - fillAmount;
    } else {
        to[axis] = fillAmount;
    }

    // A sliced sprite is laid into the smaller rectangle whole, not cropped.
    if (IsSliced()) {
        return painter.DrawSliced(sprite, {frame.min + frame.size * from, frame.size * (to - from)}, shown,
                                  borderScale);
    }
    const Vertex corners[] = {VertexAt(frame, from, shown), VertexAt(frame, {from.x, to.y}, shown),
                              VertexAt(frame, to, shown), VertexAt(frame, {to.x, from.y}, shown)};
    painter.DrawQuads(sprite, frame.size, corners);
}

void Image::PaintPie(Painter& painter, const Rect& frame, Color shown) const {
    constexpr std::size_t kOctants = 8;
    const float direction = fillReversed ? -1 : 1;

    std::array<Vertex, kOctants * 3> fan;
    std::size_t count = 0;
    // Wedges stop at each eighth of a turn, where the square has its corners and edge middles, so
    // no triangle cuts across a corner. An amount of 0.3 gives wedges ending at 0.125, 0.25 and
    // 0.3, which is 9 vertices; below 1 there are at most 8 wedges, which the array holds.
    for (float from = 0; from < fillAmount; from += 1.0f / kOctants) {
        const float to = std::min(from + 1.0f / kOctants, fillAmount);
        for (const Vec2& corner : {Vec2(0.5f), EdgeOfSquare(from * direction), EdgeOfSquare(to * direction)}) {
            fan[count++] = VertexAt(frame, corner, shown);
        }
    }
    painter.DrawTriangles(sprite, frame.size, std::span(fan).first(count));
}

void RawImage::Paint(Painter& painter, Color shown) { painter.DrawSprite(texture, GetNode().LocalRect(), shown); }

}  // namespace Engine

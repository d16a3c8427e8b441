/*
 * Turns sprites, polygons and text into the vertices, indices and batches of a draw list. A draw
 * call fills `shape_` with corners in local space, asks the atlas for a raster of the size seen on
 * screen, and hands each polygon to `Emit`, which drops or cuts it before `Append` writes it out.
 * Sprites and text first pass `Visit`, which rejects what cannot be seen and tells whether the
 * rest is at rest. `SetView` has to come before `SetTransform`, which builds on its matrix. Each
 * draw overwrites `shape_`, so nothing in it outlives the call.
 */
#include "engine/render/painter.h"

#include "engine/render/camera.h"
#include "engine/render/frame/atlas.h"
#include "engine/render/frame/polygon.h"
#include "engine/render/frame/pose_memory.h"
#include "engine/render/material.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to 0.
constexpr float kLeastVisibleAlpha = 0.5f / 255;
// The floor for w, so that no projection divides by zero or by a negative number.
constexpr float kNearestPlane = 1e-3f;
constexpr std::size_t kQuad = 4;

/// The smallest rectangle around some points.
struct Extent {
    // Inside out at first, so the first point sets both corners, and an extent without points
    // touches nothing.
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};

    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Strict, so sharing only an edge does not count.
    bool Touches(const Rect& rect) const {
        return max.x > rect.min.x && max.y > rect.min.y && min.x < rect.Max().x && min.y < rect.Max().y;
    }
    bool IsInside(const Rect& rect) const {
        return min.x >= rect.min.x && min.y >= rect.min.y && max.x <= rect.Max().x && max.y <= rect.Max().y;
    }
};

// The atlas rasters whole textures, so the size asked for is scaled up from the sprite's: a sprite
// that covers a quarter of the texture's width and is shown 64 pixels wide asks for 256. The
// region is then narrowed to the sprite's own part.
AtlasRegion RegionOf(Atlas& atlas, const Sprite& sprite, Atlas::Tone tone, Vec2 pixels, bool exact) {
    const Texture* texture = sprite.GetTexture();
    if (!texture) return atlas.White();
    const Vec2 share = sprite.Size() / texture->Size();
    const AtlasRegion whole = atlas.Picture(*texture, tone, pixels / share, exact);
    return {whole.texture, whole.origin + sprite.Area().min / texture->Size() * whole.extent, whole.extent * share};
}

}  // namespace

/// Where a sliced sprite is cut along one axis.
struct Painter::Cuts {
    // In local units, from the rectangle's `min` side to its far side. Each matches the `uvs`
    // entry of the same index, and neighbours bound one of three strips.
    std::array<float, 4> positions;
    std::array<float, 4> uvs;
    /// The size at which the unstretched sprite is shown.
    float pixels;
};

Painter::Painter(DrawList& list, Atlas& atlas, PoseMemory& poses) : list_(list), atlas_(atlas), poses_(poses) {}

// Defined here because destroying `glyphRegions_` needs the complete `AtlasRegion`, which the
// header only declares.
Painter::~Painter() = default;

void Painter::SetView(const Camera* camera) {
    worldToScreen_ = camera ? camera->WorldToScreenMatrix() : Mat4(1);
    near_ = camera && !camera->orthographic ? std::max(camera->nearClipPlane, kNearestPlane) : kNearestPlane;
    // Otherwise `localToScreen_` would still hold the former view.
    SetTransform(Mat4(1));
}

void Painter::SetTransform(const Mat4& localToWorld) {
    localToScreen_ = worldToScreen_ * localToWorld;
    const Vec4 across = localToScreen_[0];
    const Vec4 up = localToScreen_[1];
    // Mirroring passes, but a quarter turn does not, as the scales on the diagonal must not be 0:
    // `Snap` divides by them.
    aligned_ = across.x != 0 && up.y != 0 && across.y == 0 && up.x == 0 && across.w == 0 && up.w == 0;
}

Rect Painter::ScreenBounds(const Rect& local) const {
    return ScreenBounds(local, ToScreen({local.min, 0}), ToScreen({local.Max(), 0}));
}

Rect Painter::ScreenBounds(const Rect& local, Vec2 atMin, Vec2 atMax) const {
    Extent extent;
    extent.Add(atMin);
    extent.Add(atMax);
    // Opposite corners bound an aligned rectangle; a turned or tilted one needs all four.
    if (!aligned_) {
        extent.Add(ToScreen({local.min.x, local.Max().y, 0}));
        extent.Add(ToScreen({local.Max().x, local.min.y, 0}));
    }
    return {extent.min, extent.max - extent.min};
}

// Geometry

Vec3 Painter::Project(Vec3 local) const {
    const Mat4& m = localToScreen_;
    const Vec4 point = m[0] * local.x + m[1] * local.y + m[2] * local.z + m[3];
    // Returns w in place of z, undivided, so that `Emit` can cut with functions that are linear in
    // the position.
    return {point.x, point.y, point.w};
}

Vec2 Painter::ToScreen(Vec3 local) const {
    const Vec3 point = Project(local);
    return Vec2(point) / std::max(point.z, near_);
}

Vec2 Painter::PixelsPerUnit(Vec3 local) const {
    const float w = std::max(Project(local).z, near_);
    const Vec2 at = ToScreen(local);
    // The derivative of x / w along a local axis: what the axis adds, less what the change in w
    // takes away. Without perspective it is just the axis's length over w.
    const auto length = [&](Vec4 axis) { return glm::length(Vec2(axis) - at * axis.w) / w; };
    return {length(localToScreen_[0]), length(localToScreen_[1])};
}

Rect Painter::VisibleArea() const {
    const Rect screen{Vec2(0), Vec2(list_.size)};
    return clip ? screen.Intersection(*clip) : screen;
}

std::optional<bool> Painter::Visit(const Rect& local, float alpha) {
    // Negated rather than turned round, so that a NaN is rejected too, as with the sizes below.
    if (!(alpha * opacity >= kLeastVisibleAlpha)) return std::nullopt;
    const Vec2 atMin = ToScreen({local.min, 0});
    const Vec2 atMax = ToScreen({local.Max(), 0});
    const Rect bounds = ScreenBounds(local, atMin, atMax);
    if (!(bounds.size.x > 0 && bounds.size.y > 0 && Extent{bounds.min, bounds.Max()}.Touches(VisibleArea()))) {
        return std::nullopt;
    }
    // Only what can be seen is noted, so a shape that has just come into view counts as moving,
    // unless the whole frame is at rest.
    return poses_.Visit({atMin, atMax});
}

// Needs `aligned_`, since it reads one scale and one offset for the axis. With scale 2 and offset
// 0.25, local 1 lies at pixel 2.25, which rounds to 2 and comes back as 0.875.
float Painter::Snap(float local, int axis) const {
    // Without the nudge, rounding errors would send neighbours that stand on half pixels different ways.
    constexpr float kNudge = 1.0f / 64;
    const float scale = localToScreen_[axis][axis] / localToScreen_[3].w;
    const float offset = localToScreen_[3][axis] / localToScreen_[3].w;
    return (std::round(local * scale + offset + kNudge) - offset) / scale;
}

// Sprites

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) { DrawGrid(sprite, rect, color, {}, 1); }

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    DrawGrid(sprite, rect, color, sprite.Slice(), borderScale);
}

Painter::Cuts Painter::Cut(const Rect& rect, int axis, float density, float spriteSize, Vec2 borders, float borderScale,
                           bool snap) const {
    // Local units to a pixel, with the sign of the size, so a mirrored rectangle is walked
    // backwards while all pixel counts stay positive.
    const float unit = std::copysign(1 / density, rect.size[axis]);
    const auto whole = [&](float pixels) { return snap ? std::round(pixels) : pixels; };

    // Hairlines keep their width, and plain rectangles that touch keep touching.
    float start = rect.min[axis];
    float span = std::abs(rect.size[axis]) * density;
    if (snap && span >= 1) {
        start = Snap(start, axis);
        // With a sprite, 10.4 pixels become 10 wherever they start, so the raster's size does not
        // depend on the place. Without one, both edges are snapped and the span may come out as 10
        // or 11.
        span = spriteSize > 0 ? std::round(span) : (Snap(rect.Max()[axis], axis) - start) / unit;
    }
    const float end = start + span * unit;
    // The outer strips get no width, which `DrawGrid` skips, and the middle one takes the whole
    // picture.
    if (!(borders.x + borders.y > 0 && borderScale > 0)) return {{start, start, end, end}, {0, 0, 1, 1}, span};

    // Borders of 10 and 10 on a span of 12 pixels, at one pixel to a design pixel, get the scale
    // 0.6 and fill it with 6 each.
    const float scale = std::min(borderScale * density, span / (borders.x + borders.y));
    // At least 1, because the border's share of the picture is divided by it.
    const float pixels = std::max(whole(spriteSize * scale), 1.0f);
    const float first = std::min(whole(borders.x * scale), span);
    // Rounding both borders could overrun the span: 2.5 and 2.5 on 5 pixels become 3 and 3, so the
    // last is held to 2.
    const float last = std::min(whole(borders.y * scale), span - first);
    return {{start, start + first * unit, end - last * unit, end}, {0, first / pixels, 1 - last / pixels, 1}, pixels};
}

void Painter::DrawGrid(const Sprite& sprite, const Rect& rect, Color color, Borders borders, float borderScale) {
    const std::optional<bool> visit = Visit(rect, color.a);
    if (!visit) return;
    const bool still = *visit;
    // Measured at the centre, so under perspective it is one compromise for the whole rectangle.
    const Vec2 density = PixelsPerUnit({rect.Center(), 0});
    const Cuts x =
        Cut(rect, 0, density.x, sprite.Size().x, {borders.left, borders.right}, borderScale, still && aligned_);
    const Cuts y =
        Cut(rect, 1, density.y, sprite.Size().y, {borders.bottom, borders.top}, borderScale, still && aligned_);

    shape_.clear();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min(x.positions[column], y.positions[row]);
            const Vec2 max(x.positions[column + 1], y.positions[row + 1]);
            // Strips without width or height would only add empty quads. A sprite without borders
            // keeps one quad of nine.
            if (min.x == max.x || min.y == max.y) continue;
            AddQuad(min, max, {x.uvs[column], y.uvs[row]}, {x.uvs[column + 1], y.uvs[row + 1]}, color);
        }
    }
    DrawShape(sprite, {x.pixels, y.pixels}, still, kQuad);
}

void Painter::DrawTriangles(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices) {
    DrawPolygons(sprite, spriteSize, vertices, 3);
}

void Painter::DrawQuads(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices) {
    DrawPolygons(sprite, spriteSize, vertices, kQuad);
}

void Painter::DrawPolygons(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices,
                           std::size_t corners) {
    // Leaves out an unfinished polygon at the end: of 10 vertices with 4 corners each, 8 are
    // drawn. The loops over `shape_` rely on whole polygons.
    shape_.assign(vertices.begin(), vertices.end() - vertices.size() % corners);
    if (shape_.empty()) return;
    const Vec2 pixels = glm::abs(spriteSize) * PixelsPerUnit(shape_.front().position);
    // The pose holds only the size, so these shapes count as at rest while they move, as long as
    // their size on screen was also drawn in the last frame.
    DrawShape(sprite, pixels, poses_.Visit({pixels, 0, 0}), corners);
}

// The corners go round the edge from the bottom left, as the triangle fan in `Append` requires.
void Painter::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    shape_.push_back({{min, 0}, uvMin, color});
    shape_.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color});
    shape_.push_back({{max, 0}, uvMax, color});
    shape_.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color});
}

void Painter::DrawShape(const Sprite& sprite, Vec2 pixels, bool still, std::size_t corners) {
    // Comes first, so that the scrolling and the shine work on the changed vertices. A span cannot
    // change their number.
    if (effect) effect->ModifyMesh(shape_);
    const AtlasRegion region = RegionOf(atlas_, sprite, {.grey = material ? material->grey : 0}, pixels, still);
    const bool scrolls = material && sprite && material->textureOffset != Vec2(0);
    for (std::size_t i = 0; i < shape_.size(); i += corners) {
        const std::span<const Vertex> polygon(&shape_[i], corners);
        if (scrolls) {
            DrawScrolled(Polygon(polygon), region);
        } else {
            Emit(polygon, region);
        }
    }
    // At 0 and 1 the band lies wholly outside the shape, so no white raster is requested.
    if (material && material->shine > 0 && material->shine < 1 && material->shineWidth > 0) {
        DrawShine(RegionOf(atlas_, sprite, {.white = true}, pixels, still), corners);
    }
}

// Effects

/// A raster in an atlas cannot repeat, so the polygon is cut where the picture starts again.
void Painter::DrawScrolled(const Polygon& polygon, const AtlasRegion& region) {
    // With the offset brought between 0 and 1, uvs from 0 to 1 end up between 0 and 2, so two
    // tiles along each axis cover them.
    const Vec2 offset(Wrap(material->textureOffset.x, 1), Wrap(material->textureOffset.y, 1));
    for (const Vec2& tile : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Polygon part = polygon;
        for (Vertex& vertex : part.Corners()) vertex.uv += offset - tile;
        for (const int axis : {0, 1}) {
            // One cut for each axis is enough, as the other bound holds already. With an offset of
            // 0.25, the first tile keeps 0.25 to 1, and the second keeps what lay from 1 to 1.25
            // as 0 to 0.25.
            part.Keep([&](const Vertex& vertex) { return tile[axis] == 0 ? 1 - vertex.uv[axis] : vertex.uv[axis]; });
        }
        Emit(part.Corners(), region);
    }
}

/// Adds the sprite's silhouette in a band whose two halves fade away from its middle.
void Painter::DrawShine(const AtlasRegion& silhouette, std::size_t corners) {
    // Need not have length 1: the extent, the width and the distances are all measured along it
    // alike.
    constexpr Vec2 kDirection(0.87f, -0.5f);
    constexpr float kBrightness = 0.6f;
    const auto along = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position), kDirection); };
    if (shape_.empty()) return;
    const auto [first, last] = std::ranges::minmax(shape_, {}, along);
    // The band is placed across the whole shape rather than each polygon. If the shape reaches
    // from 0 to 100 and the width is 0.25, the half width is 12.5 and the middle travels from
    // -12.5 to 112.5.
    const float halfWidth = (along(last) - along(first)) * material->shineWidth / 2;
    const float middle = Lerp(along(first) - halfWidth, along(last) + halfWidth, material->shine);

    for (std::size_t i = 0; i < shape_.size(); i += corners) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto away = [&](const Vertex& vertex) {
                // 0 at the middle of the band, 1 at its edge on this side, and negative on the
                // other side, which the first cut removes.
                return SafeDivide(side * (along(vertex) - middle), halfWidth);
            };
            Polygon part({&shape_[i], corners});
            part.Keep(away);
            part.Keep([&](const Vertex& vertex) { return 1 - away(vertex); });
            for (Vertex& vertex : part.Corners()) {
                // Linear within each half, hence the cut at the middle: interpolation between
                // corners can then show the peak. An opaque corner gets 0.6 at the middle, 0.3
                // halfway out and 0 at the edge.
                vertex.color = Color::White.WithAlpha(vertex.color.a * kBrightness * (1 - away(vertex)));
            }
            Emit(part.Corners(), silhouette, Blend::Add);
        }
    }
}

// Text

void Painter::DrawText(const TextLayout& layout, Vec2 origin, const TextPaint& paint) {
    // Glyphs, outlines and the shadow may reach beyond the layout's box, so the test for
    // visibility uses a wider one.
    const float reach = layout.FontSize() + glm::length(paint.shadowOffset);
    const Rect bounds{origin + layout.Bounds().min - reach, layout.Bounds().size + 2 * reach};
    if (layout.Glyphs().empty()) return;
    const std::optional<bool> visit = Visit(bounds, paint.color.a);
    if (!visit) return;
    const bool still = *visit;

    // What lies under translucent glyphs shows through them, so it has to fade faster than they do.
    const float alpha = paint.color.a * opacity;
    // `Append` multiplies by `opacity` once more, so the text's whole alpha counts twice here: at
    // one half, an opaque shadow is drawn at a quarter.
    const auto under = [&](Color color) { return color.WithAlpha(color.a * paint.color.a * alpha); };
    // Shadow, outline and fill are separate passes over all glyphs, so no glyph's outline covers
    // its neighbour's fill. The shadow takes the outline's width too, to match the outlined shape.
    if (paint.shadowOffset != Vec2(0)) {
        ShapeGlyphs(layout, origin + paint.shadowOffset, paint.outlineWidth, under(paint.shadowColor), false, still);
        DrawGlyphs();
    }
    if (paint.outlineWidth > 0) {
        ShapeGlyphs(layout, origin, paint.outlineWidth, under(paint.outlineColor), false, still);
        DrawGlyphs();
    }
    ShapeGlyphs(layout, origin, 0, paint.color, true, still);
    // Only the fill is changed; the shadow and the outline keep their plain colours.
    if (effect) effect->ModifyMesh(shape_);
    DrawGlyphs();
}

void Painter::ShapeGlyphs(const TextLayout& layout, Vec2 origin, float outline, Color color, bool markup, bool still) {
    const Vec2 densities = PixelsPerUnit({origin + layout.Bounds().Center(), 0});
    // The finer axis decides, so a stretched text is not rastered too coarsely along it.
    const float density = std::max(densities.x, densities.y);
    const float size = layout.FontSize();
    Font& font = layout.GetFont();

    shape_.clear();
    glyphRegions_.clear();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // Skipped in both lists, so that region i still belongs to the four vertices from 4 * i.
        if (IsBlank(glyph.character)) continue;
        const Atlas::Raster raster = atlas_.Glyph(font, glyph.character, size * density, outline * density, still);
        Vec2 pen = origin + glyph.position;
        // Only the height is snapped, which sets the line on whole pixels while the spacing
        // between glyphs stays as laid out.
        if (still && aligned_) pen.y = Snap(pen.y, 1);
        AddQuad(pen + raster.bounds.min * size, pen + raster.bounds.Max() * size, Vec2(0), Vec2(1),
                markup && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
        glyphRegions_.push_back(raster.region);
    }
}

void Painter::DrawGlyphs() {
    for (std::size_t i = 0; i < glyphRegions_.size(); ++i) Emit({&shape_[i * kQuad], kQuad}, glyphRegions_[i]);
}

// The draw list

void Painter::Emit(std::span<const Vertex> polygon, const AtlasRegion& region, Blend blend) {
    std::array<Vec2, Polygon::kMostCorners> screen;
    // A longer polygon is still drawn when it needs no cut; `Append` then projects its corners
    // again.
    const bool remembered = polygon.size() <= screen.size();
    Extent extent;
    bool inFront = true;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 point = Project(polygon[i].position);
        inFront = inFront && point.z >= near_;
        const Vec2 onScreen = Vec2(point) / std::max(point.z, near_);
        if (remembered) screen[i] = onScreen;
        extent.Add(onScreen);
    }
    const Rect visible = VisibleArea();
    // The extent is used only when every corner is in front, since corners behind the near plane
    // were projected with a substitute w.
    if (inFront && !extent.Touches(visible)) return;
    // Without a clip, a shape that overhangs the screen goes in whole, which spares the cutting.
    if (inFront && (!clip || extent.IsInside(visible)))
        return Append(polygon, remembered ? screen.data() : nullptr, region, blend);

    // Each cut adds at most one corner to a convex polygon, so a quadrilateral leaves these five
    // with no more than 9, within the 16 there is room for.
    Polygon part(polygon);
    const auto keep = [&](Vec3 plane, float least) {
        part.Keep([&](const Vertex& vertex) { return glm::dot(plane, Project(vertex.position)) - least; });
    };
    // Has to come first: it leaves only positive w, on which the other four rely.
    keep({0, 0, 1}, near_);
    // Tests x - min * w instead of x / w - min, which keeps it linear. With the left edge at 10, x
    // = 15 and w = 2 give -5, and the corner at pixel 7.5 is cut off.
    keep({1, 0, -visible.min.x}, 0);
    keep({-1, 0, visible.Max().x}, 0);
    keep({0, 1, -visible.min.y}, 0);
    keep({0, -1, visible.Max().y}, 0);
    Append(part.Corners(), nullptr, region, blend);
}

void Painter::Append(std::span<const Vertex> polygon, const Vec2* screen, const AtlasRegion& region, Blend blend) {
    // The cuts may leave nothing.
    if (polygon.size() < 3) return;
    Color tint = material ? material->color : Color::White;
    tint.a *= opacity;
    const bool adds = blend == Blend::Add || (material && material->additive);
    const auto pixelOf = [&](Color color) {
        Pixel pixel = ToPixel(color * tint);
        // Cleared only after the conversion, so that the conversion still sees the tint and the
        // opacity. Since the vertex carries the mode, adding shapes can share a batch with others.
        if (adds) pixel.a = 0;
        return pixel;
    };

    // The lists keep their room from frame to frame, so appending seldom allocates; growing them by resizing would
    // clear each new element first.
    const int first = Count(list_.vertices);
    // The corners of a shape mostly share a colour.
    Color shared = polygon.front().color;
    Pixel sharedPixel = pixelOf(shared);
    for (const Vertex& vertex : polygon) {
        const Vec2 point = screen ? *screen++ : ToScreen(vertex.position);
        if (vertex.color != shared) sharedPixel = pixelOf(shared = vertex.color);
        const Vec2 uv = region.origin + vertex.uv * region.extent;
        // The list counts y from the top: on a height of 1080, y = 100 becomes 980.
        list_.vertices.push_back(
            {{point.x, static_cast<float>(list_.size.y) - point.y}, sharedPixel, {Clamp01(uv.x), Clamp01(uv.y)}});
    }
    const int triangles = Count(polygon) - 2;
    // A fan from the first corner, so a quadrilateral gives 0 1 2 and 0 2 3. It fits convex
    // polygons whose corners go round the edge.
    for (int i = 2; i < Count(polygon); ++i) {
        for (const int corner : {0, i - 1, i}) list_.indices.push_back(first + corner);
    }
    // Only the last batch may be extended; joining an earlier one with the same texture would
    // change what covers what.
    if (list_.batches.empty() || list_.batches.back().texture != region.texture)
        list_.batches.push_back({region.texture});
    list_.batches.back().indexCount += triangles * 3;
}

}  // namespace Engine

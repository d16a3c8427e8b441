#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace Engine {

class Atlas;
class Camera;
class Material;
class PoseMemory;
class TextLayout;
class TriangleSink;
struct AtlasRegion;
struct DrawList;
struct TextPaint;

/// A corner of a shape, in local space. `uv` is in fractions of the sprite, from its bottom left.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color = Color::White;
};

/// Changes the vertices of each shape before it is drawn, as a gradient does.
class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;
};

/// Adds shapes to the frame's picture, from back to front. A null sprite paints plain colour.
///
/// The public fields apply to all that follows, and are reset before each `Drawable`.
class Painter {
public:
    /// In screen pixels from the bottom left. Shapes are cut here, so a mask costs no draw call.
    std::optional<Rect> clip;
    float opacity = 1;
    const Material* material = nullptr;
    MeshEffect* effect = nullptr;

    Painter(DrawList& list, Atlas& atlas, PoseMemory& poses);

    /// Looks through a camera; with none, world units are screen pixels. This also resets the transform.
    void SetView(const Camera* camera);
    void SetTransform(const Mat4& localToWorld);
    /// The rectangle of screen pixels around a local one.
    Rect ScreenBounds(const Rect& local) const;

    /// A negative size mirrors the picture.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// `borderScale` is local units to a design pixel. Borders shrink where the rectangle is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    /// Three vertices to a triangle. `spriteSize` is how large the whole sprite appears, in local units.
    void DrawTriangles(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices);
    /// The same with four vertices to a quadrilateral, in order round its edge.
    void DrawQuads(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices);
    /// `origin` is the bottom left of the layout's box.
    void DrawText(const TextLayout& layout, Vec2 origin, const TextPaint& paint);
};

}  // namespace Engine

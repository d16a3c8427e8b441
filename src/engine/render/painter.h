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
struct AtlasRegion;
struct DrawList;
struct Polygon;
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
    ~Painter();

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

private:
    struct Cuts;
    enum class Blend { Material, Add };

    Rect VisibleArea() const;
    Rect ScreenBounds(const Rect& local, Vec2 atMin, Vec2 atMax) const;
    /// Nothing when the rectangle cannot be seen; else whether the same one was drawn at the same place in the last
    /// frame.
    std::optional<bool> Visit(const Rect& local, float alpha);
    Vec3 Project(Vec3 local) const;
    Vec2 ToScreen(Vec3 local) const;
    Vec2 PixelsPerUnit(Vec3 local) const;
    /// The nearest local coordinate that lies between two screen pixels.
    float Snap(float local, int axis) const;
    /// `density` is screen pixels to a local unit along the axis.
    Cuts Cut(const Rect& rect, int axis, float density, float spriteSize, Vec2 borders, float borderScale,
             bool snap) const;

    void DrawGrid(const Sprite& sprite, const Rect& rect, Color color, Borders borders, float borderScale);
    void DrawPolygons(const Sprite& sprite, Vec2 spriteSize, std::span<const Vertex> vertices, std::size_t corners);
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    void DrawShape(const Sprite& sprite, Vec2 pixels, bool still, std::size_t corners);
    void DrawScrolled(const Polygon& polygon, const AtlasRegion& region);
    void DrawShine(const AtlasRegion& silhouette, std::size_t corners);
    void ShapeGlyphs(const TextLayout& layout, Vec2 origin, float outline, Color color, bool markup, bool still);
    void DrawGlyphs();
    void Emit(std::span<const Vertex> polygon, const AtlasRegion& region, Blend blend = Blend::Material);
    /// `screen`, unless null, holds where each vertex is on the screen.
    void Append(std::span<const Vertex> polygon, const Vec2* screen, const AtlasRegion& region, Blend blend);

    DrawList& list_;
    Atlas& atlas_;
    PoseMemory& poses_;

    Mat4 worldToScreen_{1};
    Mat4 localToScreen_{1};
    /// The least w that is in front of the camera.
    float near_ = 0;
    /// Local axes run along the screen's, without perspective.
    bool aligned_ = true;

    // Kept between shapes so that drawing allocates nothing.
    std::vector<Vertex> shape_;
    std::vector<AtlasRegion> glyphRegions_;
};

}  // namespace Engine

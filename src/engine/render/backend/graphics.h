#pragma once

#include <memory>
#include <vector>

#include "engine/render/backend/bitmap.h"

namespace Engine {

/// Pixels that the graphics hardware can draw from.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    virtual void Upload(Vec2Int topLeft, const Bitmap& bitmap) = 0;
};

/// One whole picture, as triangles from back to front.
struct DrawList {
    /// In pixels and in fractions of the texture, both from the top left.
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call: the next `indexCount` indices.
    struct Batch {
        GpuTexture* texture = nullptr;
        int indexCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    Vec2Int size{0};
    Pixel background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// Where pictures go: a window, or a surface that is only read back. It outlives every world that draws on it.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual std::unique_ptr<GpuTexture> CreateTexture(Vec2Int size) = 0;
    virtual void Submit(const DrawList& list) = 0;
    /// Shows what was submitted.
    virtual void Present() = 0;
    /// What was submitted and not yet shown.
    virtual Bitmap ReadPixels() = 0;
};

}  // namespace Engine

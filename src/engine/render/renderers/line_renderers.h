#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// A band along a path, facing along z. Its sprite is stretched from start to end; without one it is plain.
class RibbonRenderer : public Renderer {
public:
    Sprite sprite;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White;
    Color endColor = Color::White;

    ENGINE_TYPE(RibbonRenderer, Renderer, (sprite, startWidth, endWidth, startColor, endColor))

protected:
    void PaintRibbon(Painter& painter, std::span<const Vec3> path);

private:
    std::vector<Vertex> quads_;
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;

    ENGINE_TYPE(LineRenderer, RibbonRenderer, (positions, useWorldSpace))

protected:
    void Paint(Painter& painter) override;
};

/// A ribbon that starts at the node and follows where it has been. Widths and distances are in world units.
class TrailRenderer : public RibbonRenderer {
public:
    /// How long the trail lasts, in seconds.
    float time = 0.3f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool realTime = false;

    void Clear() { marks_.clear(); }
    int PositionCount() const { return Count(marks_); }

    ENGINE_TYPE(TrailRenderer, RibbonRenderer, (time, minVertexDistance, emitting, realTime))

protected:
    void OnLateUpdate() override;
    void OnDisable() override;
    void Paint(Painter& painter) override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    /// Oldest first.
    std::vector<Mark> marks_;
    std::vector<Vec3> path_;
};

}  // namespace Engine

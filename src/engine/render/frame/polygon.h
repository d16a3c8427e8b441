#pragma once

#include <array>
#include <span>

#include "engine/render/painter.h"

namespace Engine {

/// A triangle or quadrilateral that is being cut by straight lines.
struct Polygon {
    static constexpr std::size_t kMostCorners = 16;

    std::array<Vertex, kMostCorners> vertices;
    std::size_t count = 0;

    explicit Polygon(std::span<const Vertex> corners = {}) {
        for (const Vertex& corner : corners) Add(corner);
    }

    std::span<Vertex> Corners() { return std::span(vertices).first(count); }
    std::span<const Vertex> Corners() const { return std::span(vertices).first(count); }

    /// Keeps the part where `side`, a linear function of a vertex, is not negative.
    template <class Side>
    void Keep(Side side) {
        const Polygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vertex& from = whole.vertices[i];
            const Vertex& to = whole.vertices[(i + 1) % whole.count];
            const float a = side(from);
            const float b = side(to);
            if (a >= 0) Add(from);
            if (!(a * b < 0)) continue;
            const float t = a / (a - b);
            Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }

private:
    void Add(const Vertex& vertex) {
        if (count < vertices.size()) vertices[count++] = vertex;
    }
};

}  // namespace Engine

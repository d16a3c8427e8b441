/*
 * Colours each vertex by its share of the way from the lowest to the highest vertex along one
 * axis.
 */
#include "animation/effects/my_gradient.h"

namespace Orvik {
namespace {

/// Works in whole bytes, and truncates.
Color Blend(Color from, Color to, float t) {
    constexpr float kByte = 255;
    const auto channel = [t](float a, float b) {
        return std::floor(Lerp(std::round(a * kByte), std::round(b * kByte), t)) / kByte;
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ENGINE_REGISTER(MyGradient);

void MyGradient::ModifyMesh(std::span<Vertex> vertices) {
    if (vertices.empty()) return;
    const bool horizontal = GradientType == Type::Horizontal;
    const auto along = [horizontal](const Vertex& vertex) {
        return horizontal ? vertex.position.x : vertex.position.y;
    };
    const auto [first, last] = std::ranges::minmax(vertices, {}, along);
    for (Vertex& vertex : vertices) {
        // With heights from 0 to 10 and an Offset of 0.25, a vertex at 5 gets 0.5 - 0.25 = 0.25.
        const float t = InverseLerp(along(first), along(last), along(vertex)) - Offset;
        // The share grows upwards, so the vertical blend swaps its colours to keep StartColor at
        // the top.
        vertex.color = horizontal ? Blend(StartColor, EndColor, t) : Blend(EndColor, StartColor, t);
    }
}

}  // namespace Orvik

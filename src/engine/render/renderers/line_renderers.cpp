/*
 * Turns a path of points into a strip of quads, drawn with a sprite or with a plain smooth stroke.
 * A line passes on its stored points. A trail instead drops marks in its late update, ages them
 * there, and joins them into a path, newest first, when painted. Both end in the same routine,
 * which refills one scratch buffer of vertices on each call.
 */
#include "engine/render/renderers/line_renderers.h"

#include "engine/render/texture.h"

namespace Engine {

ENGINE_REGISTER(RibbonRenderer, LineRenderer, TrailRenderer);

namespace {

/// White between two clear edges, which smooth the sides of a ribbon.
struct PlainStroke {
    static constexpr int kRows = 8;
    // Six of the eight rows are white, so a ribbon of width 0.3 is drawn 0.4 wide and its white
    // part still covers 0.3.
    static constexpr float kWidening = kRows / (kRows - 2.0f);
    /// A smaller raster would lose the clear edges.
    static constexpr Vec2 kFullDetail{1e6f, 1e6f};

    PlainStroke() {
        Bitmap bitmap({1, kRows}, ToPixel(Color::White));
        bitmap.pixels.front() = bitmap.pixels.back() = {};
        sprite = Sprite(Texture::FromBitmap(std::move(bitmap)));
    }

    Sprite sprite;
};

/// From a point of the path to the ribbon's left side, for a width of 2. It is longer in a bend, up to a limit.
Vec3 Mitre(std::span<const Vec3> path, std::size_t i) {
    // A right-angle bend has a cosine of 0.707 and a side 1.41 long; sharper bends stop at a
    // length of 2, or their corners would shoot far out. At an end of the path one direction is
    // zero, and the other gives a cosine of 1.
    constexpr float kSharpestCosine = 0.5f;
    const Vec2 in = i > 0 ? Normalized(Vec2(path[i] - path[i - 1])) : Vec2(0);
    const Vec2 out = i + 1 < path.size() ? Normalized(Vec2(path[i + 1] - path[i])) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    return Vec3(-along.y, along.x, 0) / std::max({glm::dot(along, in), glm::dot(along, out), kSharpestCosine});
}

}  // namespace

void RibbonRenderer::PaintRibbon(Painter& painter, std::span<const Vec3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // Covers an empty path, a single point and points that all coincide, any of which would make
    // `t` a division by zero.
    if (!(length > 0)) return;

    const Sprite& picture = SpriteOr(sprite);
    const float widening = picture ? 1 : PlainStroke::kWidening;
    quads_.clear();
    float travelled = 0;
    Vertex lastLeft, lastRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        const float t = travelled / length;
        // The mitre is for a width of 2, hence the half: a width of 0.1 moves each side by 0.05.
        const Vec3 side = Mitre(path, i) * (Lerp(startWidth, endWidth, t) * widening / 2);
        const Color tint = Lerp(startColor, endColor, t) * color;
        const Vertex left{path[i] + side, {t, 1}, tint};
        const Vertex right{path[i] - side, {t, 0}, tint};
        // Neighbouring quads share an edge, so bends show no gaps; n points give n - 1 quads.
        if (i > 0) quads_.insert(quads_.end(), {lastLeft, lastRight, right, left});
        lastLeft = left;
        lastRight = right;
    }
    if (!picture) return painter.DrawQuads(PerRun<PlainStroke>().sprite, PlainStroke::kFullDetail, quads_);
    // The length changes all the time, so the raster is sized by the width alone.
    painter.DrawQuads(picture, picture.Size() * (std::max(startWidth, endWidth) / picture.Size().y), quads_);
}

void LineRenderer::Paint(Painter& painter) {
    // Replaces the node's transform, which `Draw` has set before this call.
    if (useWorldSpace) painter.SetTransform(Mat4(1));
    PaintRibbon(painter, positions);
}

void TrailRenderer::OnLateUpdate() {
    const float delta = Time::Delta(realTime ? Clock::Real : Clock::Scaled);
    for (Mark& mark : marks_) mark.age += delta;
    // Marks go on ageing while `emitting` is off, so the tail still runs out.
    std::erase_if(marks_, [&](const Mark& mark) { return mark.age > time; });

    const Vec3 position = GetNode().Position();
    // Measured from the last mark rather than the last frame, so slow movement adds up until it
    // earns a mark.
    if (emitting && (marks_.empty() || glm::distance(marks_.back().position, position) > minVertexDistance)) {
        marks_.push_back({position});
    }
}

void TrailRenderer::OnDisable() {
    Clear();
    RibbonRenderer::OnDisable();
}

void TrailRenderer::Paint(Painter& painter) {
    path_.clear();
    // The last mark may lag behind by up to `minVertexDistance`; this keeps the ribbon's start on
    // the node.
    if (emitting) path_.push_back(GetNode().Position());
    for (int i = Count(marks_) - 1; i >= 0; --i) {
        // A mark made this frame equals the node's position, and a repeated point would leave the
        // mitre without a direction.
        if (path_.empty() || marks_[i].position != path_.back()) path_.push_back(marks_[i].position);
    }
    painter.SetTransform(Mat4(1));
    PaintRibbon(painter, path_);
}

}  // namespace Engine

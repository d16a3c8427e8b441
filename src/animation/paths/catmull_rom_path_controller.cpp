/*
 * Evaluates a curve that passes through its nodes, one segment at a time for timed queries or as a
 * lazy sequence of points for previews. Both ways end in the same cubic, which weighs the two ends
 * of a segment and one neighbour on either side. Where an open path has no such neighbour, its end
 * node stands in.
 */
#include "animation/paths/catmull_rom_path_controller.h"

namespace Orvik {

PathPreview CatmullRomPathController::GizmoPath(int segment) const {
    return PathPreview(NewCatmullRom(NodePositions(), segment, false).ToList());
}

Vec3 CatmullRomPathController::GetPosition(int segment, float elapseTime, float duration) const {
    // Only the outer neighbours are clamped. The segment's own two nodes are looked up as they
    // are, so a missing segment still raises.
    return CatmullRom(GetPositionAtPoint(std::max(segment - 1, 0)), GetPositionAtPoint(segment),
                      GetPositionAtPoint(segment + 1), GetPositionAtPoint(std::min(segment + 2, Count() - 1)),
                      elapseTime, duration);
}

Vec3 CatmullRomPathController::CatmullRom(Vec3 previous, Vec3 start, Vec3 end, Vec3 next, float elapseTime,
                                          float duration) {
    const float u = Parameter(elapseTime, duration);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The four weights add up to 1. At u = 0 only `start` counts and at u = 1 only `end`; at u =
    // 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    return previous * (u2 - u3 / 2 - u / 2) + start * (1.5f * u3 - 2.5f * u2 + 1) + end * (u / 2 + 2 * u2 - 1.5f * u3) +
           next * (u3 / 2 - u2 / 2);
}

Sequence<Vec3> CatmullRomPathController::NewCatmullRom(std::vector<Vec3> nodes, int slices, bool loop) {
    const int steps = std::max(slices + 1, 1);
    return Sequence<Vec3>([nodes = std::move(nodes), steps, loop, span = 0, step = 0]() mutable -> std::optional<Vec3> {
        const int count = Engine::Count(nodes);
        if (count < 2) return std::nullopt;
        // Only the first span begins at step 0. Later ones begin at 1, because their step 0 would
        // repeat the node just given: three open nodes with one slice give 3 + 2 = 5 points.
        if (step > steps) {
            step = 1;
            span = (span + 1) % count;
        }
        if (!loop && span == count - 1) return std::nullopt;
        const auto node = [&](int i) { return nodes[loop ? (i + count) % count : Clamp(i, 0, count - 1)]; };
        return CatmullRom(node(span - 1), node(span), node(span + 1), node(span + 2), static_cast<float>(step++),
                          static_cast<float>(steps));
    });
}

}  // namespace Orvik

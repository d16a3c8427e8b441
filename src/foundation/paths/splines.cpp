/*
 * Derives turned and mirrored knots and gives a spline's knots backwards, leaving the originals
 * unchanged, while Spline gives access to the first spline for editing.
 */
#include "foundation/paths/splines.h"

#include "foundation/grid/point_extension.h"
#include "foundation/maths/rotate_extensions.h"

namespace Orvik {

ENGINE_REGISTER(KnotData, SplineData, SplineSerializeData);

KnotData KnotData::Reverse() const { return {position, rotation + Vec3(0, 180, 0), tangleIn, tangleOut}; }

KnotData KnotData::Rotate90() const {
    return {PointExtension::Rotate90Xz(position, 1), rotation - Vec3(0, 90, 0), -tangleIn, -tangleOut};
}

KnotData KnotData::Flip() const {
    const Vec3 mirrored = ToEuler(RotateExtensions::MirrorOnXAxis(FromEuler(rotation)));
    return {{-position.x, 0, position.z}, mirrored, tangleIn, tangleOut};
}

Sequence<KnotData> SplineData::ReverseData() const {
    // The sequence reads the knots through `this` as it goes, so the spline must outlive it. With
    // 3 knots the indices are 2, 1, 0, and -1 ends it.
    return Sequence<KnotData>([this, given = 0]() mutable -> std::optional<KnotData> {
        const int index = Count(knots) - ++given;
        return index < 0 ? std::nullopt : std::optional(knots[index].Reverse());
    });
}

std::vector<KnotData>& SplineSerializeData::Spline() {
    // An element must exist before front() is called. Adding splines later can invalidate the
    // returned reference.
    if (splines.empty()) splines.emplace_back();
    return splines.front().knots;
}

}  // namespace Orvik

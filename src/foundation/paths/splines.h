#pragma once

#include "foundation/collections/sequence.h"

namespace Orvik {

/// A knot of a spline on the ground plane.
struct KnotData {
    Vec3 position{0};
    /// Euler angles.
    Vec3 rotation{0};
    Vec3 tangleIn{0};
    Vec3 tangleOut{0};

    /// Facing the other way.
    KnotData Reverse() const;
    /// A quarter turn about the vertical axis, at height 0.
    KnotData Rotate90() const;
    /// Mirrored from left to right, at height 0.
    KnotData Flip() const;

    ENGINE_RECORD(KnotData, (position, rotation, tangleIn, tangleOut))
};

struct SplineData {
    std::vector<KnotData> knots;

    /// The knots from last to first, each facing the other way.
    Sequence<KnotData> ReverseData() const;
    SplineData Reverse() const { return {ReverseData().ToList()}; }

    ENGINE_RECORD(SplineData, (knots))
};

struct SplineSerializeData {
    std::vector<SplineData> splines;

    /// The knots of the first spline, which is added when there is none.
    std::vector<KnotData>& Spline();
    void SetSpline(std::vector<KnotData> knots) { Spline() = std::move(knots); }

    ENGINE_RECORD(SplineSerializeData, (splines))
};

}  // namespace Orvik

#pragma once

#include "foundation/grid/point_variants.h"
#include "foundation/prelude.h"

/// From positions and drags to cells.
namespace Orvik::OrvikExtensions {

/// The nearest cell that is closer than `minDistance` and, if there is a `validMap`, true in that.
std::optional<Point> FindNearBy(Vec3 position, const Grid<Vec3>& mapPosition, const Grid<bool>* validMap,
                                float minDistance);

/// The last cell of a list or grid of `PointWithVector3` that is closer than `validDistance` in the x-y plane. It need
/// not be the nearest.
template <class Cells>
std::optional<Point> GetClosestPoint(const Ref<Node>& dragTransform, const Cells& positions, float validDistance) {
    const Vec2 position(dragTransform->Position());
    std::optional<Point> found;
    for (const PointWithVector3& cell : positions) {
        if (glm::distance(position, Vec2(cell.value)) < validDistance) found = cell.Clone();
    }
    return found;
}

/// One step along the longer axis of a drag, or none within `threshold`. A tie goes to y.
Point ToNormalizedPoint(float x, float y, float threshold);

/// The remote integers under two keys.
Point GetRemotePoint(std::string_view colKey, std::string_view rowKey);

}  // namespace Orvik::OrvikExtensions

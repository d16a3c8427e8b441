/*
 * Turns positions, drags and remote settings into cells. The position search scans the whole grid,
 * while a drag is reduced to a single step on one axis.
 */
#include "foundation/scene/cell_finding.h"

#include "core/remote/remote_config_helper.h"

namespace Orvik::OrvikExtensions {

std::optional<Point> FindNearBy(Vec3 position, const Grid<Vec3>& mapPosition, const Grid<bool>* validMap,
                                float minDistance) {
    std::optional<Point> nearest;
    for (int col = 0; col < mapPosition.Cols(); ++col) {
        for (int row = 0; row < mapPosition.Rows(); ++row) {
            // Both grids are read with the same indices, so `validMap` must cover every cell of
            // `mapPosition`.
            if (validMap && !validMap->At(col, row)) continue;
            if (const float distance = glm::distance(position, mapPosition.At(col, row)); distance < minDistance) {
                // The limit shrinks with each find. As the comparison is strict, the first of
                // several equally near cells stays.
                minDistance = distance;
                nearest = Point(col, row);
            }
        }
    }
    return nearest;
}

Point ToNormalizedPoint(float x, float y, float threshold) {
    const auto step = [threshold](float value) {
        if (value > threshold) return 1;
        return value < -threshold ? -1 : 0;
    };
    // With a threshold of 2, (5, -3) gives (1, 0), (3, 3) gives (0, 1) and (2, 1) gives (0, 0).
    return std::abs(x) > std::abs(y) ? Point(step(x), 0) : Point(0, step(y));
}

Point GetRemotePoint(std::string_view colKey, std::string_view rowKey) {
    const auto read = [](std::string_view key) {
        return ToInt(static_cast<double>(RemoteConfigHelper::GetValueInt(key)));
    };
    return {read(colKey), read(rowKey)};
}

}  // namespace Orvik::OrvikExtensions

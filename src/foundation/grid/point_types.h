#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// How cells are laid out. The second hexagonal layouts shift their odd rows or columns the other way.
ENGINE_ENUM(PointType, Square, HexaHorizontal, HexaVertical, Triangle, HexaHorizontal2, HexaVertical2);

/// A set of a cell's sides. `Top` faces row + 1.
ENGINE_ENUM(PointDirection, None = 0, Top = 1, Right = 2, Bottom = 4, Left = 8, Vertical = 5, Horizontal = 10,
            TopRight = 3, BottomRight = 6, TopLeft = 9, BottomLeft = 12, All4Direction = 15);
ENGINE_FLAGS(PointDirection);

/// One side of a cell.
ENGINE_ENUM(PointDirectionBase, Undefined = -1, Top, Right, Bottom, Left);

struct PointSetting {
    PointType pointType = PointType::Square;
    /// The spacing of cells; only `Square` uses y.
    Vec2 distance{0};

    ENGINE_RECORD(PointSetting, (pointType, distance))
};

}  // namespace Orvik

#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Which field of a loosely typed setting holds its value. Only the first five kinds have a remote form.
ENGINE_ENUM(DataType, String, Int, Float, Boolean, Json, Vector2, Vector3, Point, Point3);

}  // namespace Orvik

#pragma once

#include "engine/render/backend/bitmap.h"

namespace Engine {

/// With its outermost pixels repeated once all round, so that filtering at the edge sees no neighbour in an atlas.
Bitmap WithRepeatedEdge(const Bitmap& bitmap);

/// `amount` is from 0 to 1.
void DrainColor(Bitmap& bitmap, float amount);
void MakeWhite(Bitmap& bitmap);

/// The white shape that an elliptical pen of that radius leaves when it traces the bitmap, on a canvas that is larger
/// by `margin` on each side. The margin is at least the radius.
Bitmap Thickened(const Bitmap& bitmap, Vec2 radius, Vec2Int margin);

}  // namespace Engine

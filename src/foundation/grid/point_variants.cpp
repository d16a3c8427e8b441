#include "foundation/grid/point_variants.h"

namespace Orvik {

ENGINE_REGISTER(PointWithBools, PointWithVector3, CheckPointWithVector3, PointBoolean, ValuesPoint, PointPoint,
                PointPointParameter, Point3);

}  // namespace Orvik

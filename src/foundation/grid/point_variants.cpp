/*
 * Registers the cell variants and pairs a cell with the position that the current game controller
 * reports at the time of the call.
 */
#include "foundation/grid/point_variants.h"

#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(PointWithBools, PointWithVector3, CheckPointWithVector3, PointBoolean, ValuesPoint, PointPoint,
                PointPointParameter, Point3);

PointWithVector3 PointWithVector3::Create2(Point p) { return {p, BaseFrameworkView::BaseGameController().GetPos(p)}; }

}  // namespace Orvik

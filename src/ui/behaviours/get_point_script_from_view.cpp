/*
 * Builds a callback's parameter, letting an effect's index take the place of the value passed in.
 */
#include "ui/behaviours/get_point_script_from_view.h"

#include "core/pools/effect_view.h"

namespace Orvik {

ENGINE_REGISTER(GetPointScriptFromView);

PointParameter GetPointScriptFromView::GetPoint(BuiltInEnumType type, int value) const {
    PointParameter point(type, value);
    // Without an effect the caller's value stays.
    if (effectView) point.value = effectView->GetIndex();
    return point;
}

}  // namespace Orvik

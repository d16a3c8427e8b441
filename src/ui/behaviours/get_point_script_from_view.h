#pragma once

#include "ui/behaviours/get_point_script_base.h"

namespace Orvik {

class EffectView;

/// The parameter also carries the index that an effect was last given.
class GetPointScriptFromView : public GetPointScriptBase {
public:
    Ref<EffectView> effectView;

    using GetPointScriptBase::GetPoint;
    PointParameter GetPoint(BuiltInEnumType type, int value) const override;

    ENGINE_TYPE(GetPointScriptFromView, GetPointScriptBase, (effectView))
};

}  // namespace Orvik

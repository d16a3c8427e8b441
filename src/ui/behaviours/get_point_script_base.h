#pragma once

#include "core/views/base_framework_view.h"
#include "foundation/grid/point_parameter.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik {

/// Supplies the parameter that goes out on the bus with a callback.
class GetPointScriptBase : public BaseFrameworkView {
public:
    BuiltInEnumType enumType{};
    int enumValue = 0;

    PointParameter GetPoint() const { return {enumType, enumValue}; }
    virtual PointParameter GetPoint(BuiltInEnumType type, int value) const { return {type, value}; }

    ENGINE_TYPE(GetPointScriptBase, BaseFrameworkView, (enumType, enumValue))
};

}  // namespace Orvik

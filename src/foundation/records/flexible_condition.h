#pragma once

#include "foundation/grid/point_variants.h"
#include "foundation/records/data_type.h"

namespace Orvik {

/// A value of any `DataType`. The views do not look at `dataType`: the reader picks one by it.
struct FlexibleCondition {
    DataType dataType = DataType::String;
    std::string valueString;
    float valueFloat = 0;
    float valueFloat2 = 0;
    float valueFloat3 = 0;
    int valueInt = 0;
    int valueInt2 = 0;
    int valueInt3 = 0;
    bool valueBool = false;

    Orvik::Point Point() const { return {valueInt, valueInt2}; }
    Orvik::Point3 Point3() const { return {valueInt, valueInt2, valueInt3}; }
    Vec2 Vector2() const { return {valueFloat, valueFloat2}; }
    Vec3 Vector3() const { return {valueFloat, valueFloat2, valueFloat3}; }

    ENGINE_RECORD(FlexibleCondition, (dataType, valueString, valueFloat, valueFloat2, valueFloat3, valueInt, valueInt2,
                                      valueInt3, valueBool))
};

}  // namespace Orvik

/*
 * Defines a cell that carries a typed key and four integers, and a small record of extra settings.
 * The same four integers can be read as plain numbers, flags, fixed-point floats or vectors.
 * Nothing records which form was written, so a reader must use the same view as the writer. The
 * float views all share one scale.
 */
#pragma once

#include "foundation/grid/point.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik {

/// A cell with a typed key and four integers, which also serve as flags and as floats kept in thousandths.
struct PointParameter : Point {
    /// Which enumeration `enumValue` belongs to.
    BuiltInEnumType enumType = BuiltInEnumType::NONE;
    int enumValue = 0;
    int value = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;

    PointParameter() = default;
    // Here `key` goes to `enumValue`; it is unrelated to the keys 0 to 3 of `operator[]`. The cell
    // keeps its default.
    PointParameter(BuiltInEnumType type, int key, int value = 0, int value2 = 0)
        : enumType(type), enumValue(key), value(value), value2(value2) {}

    // Explicit, so a bare cell does not turn into a parameter with zero values unasked.
    explicit PointParameter(Point point) : Point(point) {}
    // The type of `value` picks the overload: 2 is stored as 2, but 2.0f as 2000. A `double` suits
    // both equally and does not compile, so float literals need their suffix.
    PointParameter(Point point, int value, int value2 = 0, int value3 = 0, int value4 = 0)
        : Point(point), value(value), value2(value2), value3(value3), value4(value4) {}
    PointParameter(Point point, float value, float value2 = 0, float value3 = 0, float value4 = 0)
        : PointParameter(point, ToFixed(value), ToFixed(value2), ToFixed(value3), ToFixed(value4)) {}

    PointParameter(int col, int row, int value = 0, int value2 = 0, int value3 = 0, int value4 = 0)
        : PointParameter(Point(col, row), value, value2, value3, value4) {}
    PointParameter(int col, int row, float value, float value2 = 0, float value3 = 0, float value4 = 0)
        : PointParameter(Point(col, row), value, value2, value3, value4) {}

    void SetEnum(BuiltInEnumType type, int val);
    /// The cell and the four values, without the key.
    PointParameter CloneCurrent() const { return {col, row, value, value2, value3, value4}; }

    /// The four values by the keys 0 to 3. Any other key is logged, and reads as the smallest `int`.
    int operator[](int key) const;
    void Set(int key, int newValue);
    int z() const { return value; }

    // Only exactly 1 reads as true, so a value of 2 is false. The setters write 0 or 1.
    bool BoolValue() const { return value == 1; }
    bool BoolValue2() const { return value2 == 1; }
    bool BoolValue3() const { return value3 == 1; }
    bool BoolValue4() const { return value4 == 1; }
    void SetBoolValue(bool flag) { value = flag; }
    void SetBoolValue2(bool flag) { value2 = flag; }
    void SetBoolValue3(bool flag) { value3 = flag; }
    void SetBoolValue4(bool flag) { value4 = flag; }

    // The scale is a float, so 1500 reads as 1.5; an integer scale would cut it to 1.
    float FloatValue() const { return value / kFixedScale; }
    float FloatValue2() const { return value2 / kFixedScale; }
    float FloatValue3() const { return value3 / kFixedScale; }
    float FloatValue4() const { return value4 / kFixedScale; }
    void SetFloatValue(float number) { value = ToFixed(number); }
    void SetFloatValue2(float number) { value2 = ToFixed(number); }
    void SetFloatValue3(float number) { value3 = ToFixed(number); }
    void SetFloatValue4(float number) { value4 = ToFixed(number); }

    // These method names hide the vector types inside the class, which is why the float versions
    // spell out `Engine::`.
    Vec2Int Vec2() const { return {value, value2}; }
    Vec3Int Vec3() const { return {value, value2, value3}; }
    Engine::Vec2 Vec2Float() const { return {FloatValue(), FloatValue2()}; }
    Engine::Vec3 Vec3Float() const { return {FloatValue(), FloatValue2(), FloatValue3()}; }
    void SetVec2(Vec2Int vector);
    void SetVec3(Vec3Int vector);
    void SetVec2Float(Engine::Vec2 vector);
    void SetVec3Float(Engine::Vec3 vector);

    ENGINE_TYPE(PointParameter, Point, (enumType, enumValue, value, value2, value3, value4))

private:
    static constexpr float kFixedScale = 1000;

    // The scaled number must fit an `int`, which limits inputs to about 2,147,483 either side of
    // 0.
    static int ToFixed(float number) { return ToInt(number * kFixedScale); }
};

/// Extra settings of a point list or a step.
struct CustomParameter {
    int intValue = 0;
    int intValue2 = 0;
    int intValue3 = 0;
    bool boolValue = false;
    bool boolValue2 = false;

    // Both vectors are views of the same integers, so setting one changes the other. `SetVector2`
    // leaves `intValue3` as it was.
    Vec2Int vector2() const { return {intValue, intValue2}; }
    Vec3Int vector3() const { return {intValue, intValue2, intValue3}; }
    void SetVector2(Vec2Int vector);
    void SetVector3(Vec3Int vector);
    CustomParameter Clone() const { return *this; }

    ENGINE_RECORD(CustomParameter, (intValue, intValue2, intValue3, boolValue, boolValue2))
};

}  // namespace Orvik

/*
 * Gives keyed and vector access to the integers of the two parameter types. Keys go through a
 * bounds check into a table of member pointers, and float vectors are scaled before they reach the
 * integer setters.
 */
#include "foundation/grid/point_parameter.h"

namespace Orvik {

ENGINE_REGISTER(PointParameter, CustomParameter);

namespace {

// The order defines the keys, so key 2 is `value3`; reordering would redirect each caller's key.
constexpr std::array kValues{&PointParameter::value, &PointParameter::value2, &PointParameter::value3,
                             &PointParameter::value4};

bool CheckKey(int key) {
    if (HasIndex(kValues, key)) return true;
    Log::Error("out of range");
    return false;
}

}  // namespace

void PointParameter::SetEnum(BuiltInEnumType type, int val) {
    enumType = type;
    enumValue = val;
}

int PointParameter::operator[](int key) const {
    return CheckKey(key) ? this->*kValues[key] : std::numeric_limits<int>::min();
}

void PointParameter::Set(int key, int newValue) {
    if (CheckKey(key)) this->*kValues[key] = newValue;
}

// Passes `value3` back in, so the third value survives. `value4` is not touched by the vector
// setters.
void PointParameter::SetVec2(Vec2Int vector) { SetVec3({vector.x, vector.y, value3}); }

void PointParameter::SetVec3(Vec3Int vector) {
    value = vector.x;
    value2 = vector.y;
    value3 = vector.z;
}

void PointParameter::SetVec2Float(Engine::Vec2 vector) { SetVec2({ToFixed(vector.x), ToFixed(vector.y)}); }

void PointParameter::SetVec3Float(Engine::Vec3 vector) {
    SetVec3({ToFixed(vector.x), ToFixed(vector.y), ToFixed(vector.z)});
}

void CustomParameter::SetVector2(Vec2Int vector) { SetVector3({vector.x, vector.y, intValue3}); }

void CustomParameter::SetVector3(Vec3Int vector) {
    intValue = vector.x;
    intValue2 = vector.y;
    intValue3 = vector.z;
}

}  // namespace Orvik

#pragma once

#include "foundation/prelude.h"

/// `IntInt` and the records that extend it. Field names are the keys of stored data.

namespace Orvik {

/// A pair, a two-level key or a half-open range. Fields that a derived record adds take no part in equality.
struct IntInt {
    int value = 0;
    int value2 = 0;

    IntInt() = default;
    IntInt(int value, int value2) : value(value), value2(value2) {}

    IntInt Clone() const { return *this; }
    int ToSingleInt(int mod) const { return value2 + mod * value; }
    /// "3_5"
    std::string GetString() const;
    bool InRange(int computedValue) const { return value <= computedValue && computedValue < value2; }
    bool IsZero() const { return value == 0 && value2 == 0; }
    bool IsEqualAboveZero() const { return value >= 0 && value2 >= 0; }

    bool Equals(const IntInt& other) const { return *this == other; }
    std::size_t GetHashCode() const;
    friend bool operator==(const IntInt&, const IntInt&) = default;

    ENGINE_RECORD(IntInt, (value, value2))
};

/// Serves as both the hash and the equality of a container keyed by `IntInt`.
struct EItemKeyEqualityComparer {
    static bool Equals(const IntInt& x, const IntInt& y) { return x == y; }
    static std::size_t GetHashCode(const IntInt& key) { return key.GetHashCode(); }

    bool operator()(const IntInt& x, const IntInt& y) const { return Equals(x, y); }
    std::size_t operator()(const IntInt& key) const { return GetHashCode(key); }
};

struct IntIntPos : IntInt {
    Vec2 pos{0};

    IntIntPos() = default;
    IntIntPos(int value, int value2, Vec2 pos) : IntInt(value, value2), pos(pos) {}

    IntIntPos Clone2() const { return *this; }

    ENGINE_TYPE(IntIntPos, IntInt, (pos))
};

struct IntIntInt : IntInt {
    int value3 = 0;

    IntIntInt() = default;
    IntIntInt(int value, int value2, int value3) : IntInt(value, value2), value3(value3) {}

    IntIntInt CloneCurrent() const { return *this; }

    ENGINE_TYPE(IntIntInt, IntInt, (value3))
};

/// Also read as a step from `From` to `To` on a bar that runs from `Start` to `End`.
struct Int4 : IntIntInt {
    int value4 = 0;

    Int4() = default;
    Int4(int value, int value2, int value3, int value4) : IntIntInt(value, value2, value3), value4(value4) {}
    explicit Int4(const std::vector<int>& values) : Int4(values.at(0), values.at(1), values.at(2), values.at(3)) {}

    Int4 CloneCurrent() const { return *this; }
    int Start() const { return value; }
    int End() const { return value2; }
    int From() const { return value3; }
    int To() const { return value4; }
    bool IsProgressValid() const { return From() < End(); }

    ENGINE_TYPE(Int4, IntIntInt, (value4))
};

struct Int5 : Int4 {
    int value5 = 0;

    Int5() = default;
    Int5(int value, int value2, int value3, int value4, int value5)
        : Int4(value, value2, value3, value4), value5(value5) {}
    explicit Int5(const std::vector<int>& values) : Int4(values), value5(values.at(4)) {}

    Int5 CloneCurrent() const { return *this; }

    ENGINE_TYPE(Int5, Int4, (value5))
};

struct IntIntBoolInt : IntInt {
    bool value3 = false;
    int value4 = 0;

    IntIntBoolInt() = default;
    IntIntBoolInt(int value, int value2, bool value3, int value4)
        : IntInt(value, value2), value3(value3), value4(value4) {}

    IntIntBoolInt CloneCurrent() const { return *this; }

    ENGINE_TYPE(IntIntBoolInt, IntInt, (value3, value4))
};

struct IntIntFloat : IntInt {
    float value3 = 0;

    IntIntFloat() = default;
    IntIntFloat(int value, int value2, float value3) : IntInt(value, value2), value3(value3) {}
    /// Rounds x and y, halves to the even neighbour.
    explicit IntIntFloat(Vec3 vector) : IntIntFloat(RoundToInt(vector.x), RoundToInt(vector.y), vector.z) {}

    IntIntFloat Clone2() const { return *this; }

    ENGINE_TYPE(IntIntFloat, IntInt, (value3))
};

}  // namespace Orvik

template <>
struct std::hash<Orvik::IntInt> : Orvik::EItemKeyEqualityComparer {};

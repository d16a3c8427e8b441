/*
 * Defines plain value tuples whose fields all start at zero, false or empty. Each one lists its
 * fields in its `ENGINE_RECORD`, and those names tie it to stored data, so a renamed field no
 * longer matches what was saved under its old name. Copying is member by member, and the clone
 * methods do no more than that.
 */
#pragma once

#include "foundation/prelude.h"

/// The small tuples that settings and saves are made of. Field names are the keys of stored data.

namespace Orvik {

/// As a sound reference: the sound's id and a delay in seconds.
struct IntFloat {
    int value = 0;
    float value2 = 0;

    void PlaySound() const;

    // A field added to the struct has to be added to this list as well.
    ENGINE_RECORD(IntFloat, (value, value2))
};

struct IntFloatFloat {
    int value = 0;
    float value2 = 0;
    float value3 = 0;

    IntFloatFloat Clone() const { return *this; }

    ENGINE_RECORD(IntFloatFloat, (value, value2, value3))
};

struct IntBool {
    int value = 0;
    bool value2 = false;

    ENGINE_RECORD(IntBool, (value, value2))
};

struct IntString {
    int value = 0;
    std::string value2;

    ENGINE_RECORD(IntString, (value, value2))
};

struct IntTransform {
    int value = 0;
    // Refers to a node that lives elsewhere, so copies of the record name the same node.
    Ref<Node> value2;

    ENGINE_RECORD(IntTransform, (value, value2))
};

struct IntBoolGameObject {
    int value = 0;
    bool value2 = false;
    Ref<Node> value3;

    ENGINE_RECORD(IntBoolGameObject, (value, value2, value3))
};

struct BoolBool {
    bool value = false;
    bool value2 = false;

    ENGINE_RECORD(BoolBool, (value, value2))
};

struct BoolFloat {
    bool value = false;
    float value2 = 0;

    ENGINE_RECORD(BoolFloat, (value, value2))
};

struct Bool3 {
    // Numbering starts at `value1` here, while the other bool tuples call their first field
    // `value`; the stored keys differ accordingly.
    bool value1 = false;
    bool value2 = false;
    bool value3 = false;

    ENGINE_RECORD(Bool3, (value1, value2, value3))
};

struct StringIntFloatFloat {
    std::string valueStr;
    int valueInt = 0;
    // The two floats are the bounds that `GetRandom` draws between, lower one first.
    float value1 = 0;
    float value2 = 0;

    float GetRandom() const { return Random::Range(value1, value2); }
    StringIntFloatFloat CloneCurrent() const { return *this; }

    ENGINE_RECORD(StringIntFloatFloat, (valueStr, valueInt, value1, value2))
};

struct StringOnOff {
    std::string on;
    std::string off;

    ENGINE_RECORD(StringOnOff, (on, off))
};

struct IntOnOff {
    int on = 0;
    int off = 0;

    ENGINE_RECORD(IntOnOff, (on, off))
};

struct FloatOnOff {
    float on = 0;
    float off = 0;

    ENGINE_RECORD(FloatOnOff, (on, off))
};

struct Point2Float {
    float x = 0;
    float y = 0;

    /// From `x` to `y`, both included.
    float GetRandom() const { return Random::Range(x, y); }
    Point2Float Clone() const { return *this; }

    ENGINE_RECORD(Point2Float, (x, y))
};

struct Point3Float {
    float x = 0;
    float y = 0;
    float z = 0;

    // Numbered names for the same three fields: `Value1` is `x`, `Value2` is `y` and `Value3` is
    // `z`.
    float Value1() const { return x; }
    float Value2() const { return y; }
    float Value3() const { return z; }
    Point3Float Clone() const { return *this; }

    ENGINE_RECORD(Point3Float, (x, y, z))
};

struct ListVector3 {
    // Wrapped in a record so that data can hold a list of such lists.
    std::vector<Vec3> vecs;

    ENGINE_RECORD(ListVector3, (vecs))
};

}  // namespace Orvik

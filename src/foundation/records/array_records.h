#pragma once

#include "foundation/prelude.h"

/// Records that wrap one array, so that data can hold lists of them.

namespace Orvik {

struct ArrayInt {
    std::vector<int> values;

    ArrayInt() = default;
    explicit ArrayInt(std::vector<int> values) : values(std::move(values)) {}
    ArrayInt(int value1, int value2, int value3, int value4) : values{value1, value2, value3, value4} {}

    int Sum() const;
    ArrayInt Clone() const { return *this; }
    /// An index drawn with the values as weights; -1 when none has weight. A single value always gives 0.
    int GetRandom() const;
    /// "1-2-3"
    std::string toString() const;

    friend bool operator==(const ArrayInt&, const ArrayInt&) = default;

    ENGINE_RECORD(ArrayInt, (values))
};

struct ArrayBool {
    std::vector<bool> values;

    ENGINE_RECORD(ArrayBool, (values))
};

/// A table, such as a cost per level, that goes on past its end by its last step: 10, 20, 30 continue as 30, 40, 50.
struct IntArrayInfinitive {
    std::vector<int> values;

    int operator[](int index) const;
    /// The sum of the items below `level`.
    int AmountToLevel(int level) const;

    ENGINE_RECORD(IntArrayInfinitive, (values))
};

}  // namespace Orvik

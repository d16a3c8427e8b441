#pragma once

#include "binding/core/math_equality.h"
#include "binding/values/value_retrievers.h"

namespace Orvik {

class BooleanValueRetrieverMathCompare : public BooleanValueRetrieverBase {
public:
    /// The threshold of `MathEquality::Percent`.
    float percent100 = 100;
    MathEquality mathEquality = MathEquality::Equal;

    virtual int CompareValue1() const = 0;
    virtual int CompareValue2() const = 0;

    /// False for an unknown comparison.
    bool Value() const override;
    void SetValue(bool /*value*/) override {}

    ENGINE_TYPE(BooleanValueRetrieverMathCompare, BooleanValueRetrieverBase, (percent100, mathEquality))
};

/// Compares the player's level with a remote value.
class BooleanValueRetrieverCompareLevelRemote : public BooleanValueRetrieverMathCompare {
public:
    /// A `RemoteConfigKey`, for when `keyString` is empty.
    int key = 0;
    std::string keyString;

    int CompareValue1() const override { return LevelInt(); }
    int CompareValue2() const override;

    ENGINE_TYPE(BooleanValueRetrieverCompareLevelRemote, BooleanValueRetrieverMathCompare, (key, keyString))
};

}  // namespace Orvik

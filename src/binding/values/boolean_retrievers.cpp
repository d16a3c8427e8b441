/*
 * Answers a yes/no question by comparing two integers that subclasses supply; the level variant
 * takes its second one from remote config.
 */
#include "binding/values/boolean_retrievers.h"

#include "core/remote/remote_config_helper.h"

namespace Orvik {

ENGINE_REGISTER(BooleanValueRetrieverMathCompare, BooleanValueRetrieverCompareLevelRemote);

bool BooleanValueRetrieverMathCompare::Value() const {
    // The range check relies on `Equal` and `Percent` bounding the known comparisons. Outside it,
    // neither operand is read.
    const bool known = mathEquality >= MathEquality::Equal && mathEquality <= MathEquality::Percent;
    return known && Holds(mathEquality, CompareValue1(), CompareValue2(), percent100);
}

int BooleanValueRetrieverCompareLevelRemote::CompareValue2() const {
    const std::int64_t value = keyString.empty() ? RemoteConfigHelper::GetValueInt(static_cast<RemoteConfigKey>(key))
                                                 : RemoteConfigHelper::GetValueInt(keyString);
    return ToInt(static_cast<double>(value));
}

}  // namespace Orvik

/*
 * Supplies numbers by index from configured lists, running sums, remote config or a random range.
 * For floats, `CurrentParameters` first picks the list to use, so a condition that holds affects
 * every mode that reads parameters.
 */
#include "binding/values/parameter_scripts.h"

#include "binding/values/valid_scripts.h"
#include "core/remote/remote_config_helper.h"

namespace Orvik {
namespace {

template <class Number>
Number SumUpTo(const std::vector<Number>& numbers, int last) {
    // `last` is included: for 1, 2, 3 and `last` 1 the sum is 3. A negative `last` gives 0, and
    // one past the end throws.
    Number sum = 0;
    for (int i = 0; i <= last; ++i) sum += numbers.at(i);
    return sum;
}

}  // namespace

ENGINE_REGISTER(ConditionFloatArray, ParameterScriptFloat, ParameterScriptInt, ScriptPropertyFloat, ScriptPropertyInt);

std::span<const float> ConditionFloatArray::Valid() const {
    if (IsPresent(valid) && valid->IsValid()) return parameters;
    return {};
}

const std::vector<float>& ParameterScriptFloat::CurrentParameters() const {
    for (const ConditionFloatArray& condition : conditions) {
        // A condition that holds but has an empty list is passed over, and the search goes on to
        // the next.
        if (!condition.Valid().empty()) return condition.parameters;
    }
    return parameters;
}

float ParameterScriptFloat::GetValue(int i) const {
    switch (paramType) {
        case ParamType::Independent: return CurrentParameters().at(i);
        case ParamType::Increment: return SumUpTo(CurrentParameters(), i);
        // The index plays no part here: without a key the first parameter serves, so the list must
        // not be empty.
        case ParamType::RemoteConfigKey:
            if (remoteConfigKey.empty()) return CurrentParameters().at(0);
            return static_cast<float>(RemoteConfigHelper::GetValueDouble(remoteConfigKey));
        // Draws anew on each call, so two reads may differ.
        case ParamType::Random: return Random::Range(random.x, random.y);
    }
    throw std::out_of_range("paramType");
}

int ParameterScriptInt::GetValue(int i) const {
    switch (paramType) {
        case ParamType::Independent: return parameters.at(i);
        case ParamType::Increment: return SumUpTo(parameters, i);
    }
    throw std::out_of_range("paramType");
}

}  // namespace Orvik

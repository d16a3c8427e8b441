#pragma once

#include "binding/values/value_retrievers.h"

/// Numbers that several components take from one place.

namespace Orvik {

class ValidScriptBase;

struct ConditionFloatArray {
    Ref<ValidScriptBase> valid;
    std::vector<float> parameters;

    /// The parameters while the condition holds, else none.
    std::span<const float> Valid() const;

    ENGINE_RECORD(ConditionFloatArray, (valid, parameters))
};

class ParameterScriptFloat : public ParameterScriptFloatBase {
public:
    /// `Increment` sums the parameters up to the index.
    ENGINE_NESTED_ENUM(ParamType, Independent, Increment, RemoteConfigKey, Random);

    ParamType paramType = ParamType::Independent;
    std::vector<float> parameters;
    Vec2 random{0};
    std::string remoteConfigKey;
    /// The first that holds replaces `parameters`.
    std::vector<ConditionFloatArray> conditions;

    float GetValue(int i) const override;

private:
    const std::vector<float>& CurrentParameters() const;

    ENGINE_TYPE(ParameterScriptFloat, ParameterScriptFloatBase,
                (paramType, parameters, random, remoteConfigKey, conditions))
};

class ParameterScriptInt : public Component {
public:
    ENGINE_NESTED_ENUM(ParamType, Independent, Increment);

    ParamType paramType = ParamType::Independent;
    std::vector<int> parameters;

    int GetValue(int i) const;

    ENGINE_TYPE(ParameterScriptInt, Component, (paramType, parameters))
};

/// A number that is taken from `source` when there is one.
struct ScriptPropertyFloat {
    Ref<ParameterScriptFloat> source;
    int index = 0;
    float value = 0;

    float Value() const { return source ? source->GetValue(index) : value; }

    ENGINE_RECORD(ScriptPropertyFloat, (source, index, value))
};

struct ScriptPropertyInt {
    Ref<ParameterScriptInt> source;
    int index = 0;
    int value = 0;

    int Value() const { return source ? source->GetValue(index) : value; }

    ENGINE_RECORD(ScriptPropertyInt, (source, index, value))
};

}  // namespace Orvik

#pragma once

#include "engine/services/event_values.h"
#include "sdk/analytics/analytics_names.h"

namespace Orvik {

/// A text that analytics can send with no value.
using LogText = std::optional<std::string>;

/// One typed parameter of an event: `{ParameterEnum::level, 3}`, `{"flow_seq", "1"}`.
class LogParameter {
public:
    enum class ParamType : int { BooleanType, StringType, IntType, FloatType };

    /// A parameter's name, given as text or as one of the standard names.
    struct Key {
        Key(const char* name) : text(name) {}
        Key(std::string name) : text(std::move(name)) {}
        Key(ParameterEnum name);

        std::string text;
    };

    LogParameter(Key name, const char* value, int order = 0);
    LogParameter(Key name, LogText value, int order = 0);
    LogParameter(Key name, bool value, int order = 0);
    LogParameter(Key name, int value, int order = 0);
    LogParameter(Key name, float value, int order = 0);

    int Order() const { return order_; }
    /// Absent unless this is a text parameter.
    const LogText& StringValue() const { return stringValue_; }
    bool BoolValue() const { return boolValue_; }
    int IntValue() const { return intValue_; }
    float FloatValue() const { return floatValue_; }
    const std::string& StringKey() const { return stringKey_; }
    ParamType Type() const { return type_; }

    /// What the analytics back-end is given. A truth value goes as "True" or "False".
    AnalyticsParameter Param() const;

protected:
    LogParameter(Key name, bool boolValue, int intValue, float floatValue, LogText stringValue, ParamType type);

private:
    int order_ = 0;
    LogText stringValue_;
    bool boolValue_ = false;
    int intValue_ = 0;
    float floatValue_ = 0;
    std::string stringKey_;
    ParamType type_;
};

using LogParameters = std::vector<LogParameter>;

template <std::derived_from<LogParameter> Parameter>
std::vector<AnalyticsParameter> ToAnalyticsParameters(const std::vector<Parameter>& parameters) {
    std::vector<AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const LogParameter& parameter : parameters) converted.push_back(parameter.Param());
    return converted;
}

/// Only text parameters have a value for the attribution service.
template <std::derived_from<LogParameter> Parameter>
AttributionValues ToAttributionValues(const std::vector<Parameter>& parameters) {
    AttributionValues values;
    for (const LogParameter& parameter : parameters) values.Set(parameter.StringKey(), parameter.StringValue());
    return values;
}

}  // namespace Orvik

namespace Vostrel {

using namespace Engine;
using Orvik::AdsPlatform;
using Orvik::AdTypeLog;
using Orvik::EventNameEnum;
using Orvik::LogText;
using Orvik::ParameterEnum;
using Orvik::ParameterValue;

/// A parameter of a record, which can also be shown in a log.
class LogParameter : public Orvik::LogParameter {
public:
    using Orvik::LogParameter::LogParameter;
    /// Raises `std::out_of_range` for an unknown type.
    LogParameter(Key name, bool boolValue, int intValue, float floatValue, LogText stringValue, ParamType type);

    std::string GetDisplay() const;
};

using LogParameters = std::vector<LogParameter>;

}  // namespace Vostrel

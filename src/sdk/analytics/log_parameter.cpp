/*
 * Builds typed event parameters and turns them into what the analytics back-end takes or into text
 * for a log. Each constructor fills one value field and records its type; the other fields keep
 * their defaults, so `Param` and `GetDisplay` must choose the field by type. The derived class in
 * `Vostrel` adds the log text and opens the constructor that takes all values at once.
 */
#include "sdk/analytics/log_parameter.h"

#include "foundation/text/bool_text.h"

namespace Orvik {

LogParameter::Key::Key(ParameterEnum name) : text(EnumName(name)) {}

// Needed so that a string literal becomes text: without this overload the pointer would convert to
// bool in preference to `LogText`. Null gives an absent value, since a `std::string` must not be
// built from null.
LogParameter::LogParameter(Key name, const char* value, int order)
    : LogParameter(std::move(name), value ? LogText(value) : std::nullopt, order) {}

LogParameter::LogParameter(Key name, LogText value, int order)
    : order_(order), stringValue_(std::move(value)), stringKey_(std::move(name.text)), type_(ParamType::StringType) {}

LogParameter::LogParameter(Key name, bool value, int order)
    : order_(order), boolValue_(value), stringKey_(std::move(name.text)), type_(ParamType::BooleanType) {}

LogParameter::LogParameter(Key name, int value, int order)
    : order_(order), intValue_(value), stringKey_(std::move(name.text)), type_(ParamType::IntType) {}

LogParameter::LogParameter(Key name, float value, int order)
    : order_(order), floatValue_(value), stringKey_(std::move(name.text)), type_(ParamType::FloatType) {}

LogParameter::LogParameter(Key name, bool boolValue, int intValue, float floatValue, LogText stringValue,
                           ParamType type)
    : stringValue_(std::move(stringValue)),
      boolValue_(boolValue),
      intValue_(intValue),
      floatValue_(floatValue),
      stringKey_(std::move(name.text)),
      type_(type) {
    // The type is an enumeration over int, so a cast can bring in a value outside it. Refusing it
    // here keeps the switches below from meeting one.
    if (type < ParamType::BooleanType || type > ParamType::FloatType) throw std::out_of_range("type");
}

// Integers and floats are widened to 64 bits, and an absent text is passed on as absent.
AnalyticsParameter LogParameter::Param() const {
    switch (type_) {
        case ParamType::BooleanType: return {stringKey_, BoolText(boolValue_)};
        case ParamType::StringType: return {stringKey_, stringValue_};
        case ParamType::IntType: return {stringKey_, std::int64_t{intValue_}};
        case ParamType::FloatType: return {stringKey_, double{floatValue_}};
    }
    throw std::out_of_range("type");
}

}  // namespace Orvik

namespace Vostrel {

LogParameter::LogParameter(Key name, bool boolValue, int intValue, float floatValue, LogText stringValue,
                           ParamType type)
    : Orvik::LogParameter(std::move(name), boolValue, intValue, floatValue, std::move(stringValue), type) {}

// The form is key, type, value: a `level` of 3 gives `level:Int:3`, and a true `success` gives
// `success:Boolean:True`.
std::string LogParameter::GetDisplay() const {
    switch (Type()) {
        case ParamType::BooleanType: return fmt::format("{}:Boolean:{}", StringKey(), Orvik::BoolText(BoolValue()));
        case ParamType::StringType: return fmt::format("{}:String:{}", StringKey(), StringValue().value_or(""));
        case ParamType::IntType: return fmt::format("{}:Int:{}", StringKey(), IntValue());
        case ParamType::FloatType: return fmt::format("{}:Float:{}", StringKey(), FloatValue());
    }
    throw std::out_of_range("type");
}

}  // namespace Vostrel

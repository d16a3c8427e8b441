#pragma once

#include "devtools/attributes/property_attribute.h"

/// Attributes by which one field decides how another is shown.

namespace Orvik {

struct ConditionalFieldAttribute : PropertyAttribute {
    std::string PropertyToCheck;
    AttributeValues CompareValues;
    bool Enable;
    bool Reverse;

    ConditionalFieldAttribute(std::string propertyToCheck, AttributeValues compareValue, bool reverse = false,
                              bool enable = false)
        : PropertyToCheck(std::move(propertyToCheck)),
          CompareValues(std::move(compareValue)),
          Enable(enable),
          Reverse(reverse) {}
    ConditionalFieldAttribute(std::string propertyToCheck, const std::any& compareValue, bool reverse = false,
                              bool enable = false)
        : ConditionalFieldAttribute(std::move(propertyToCheck), AttributeValues(1, compareValue), reverse, enable) {}
};

struct ConditionLabelAttribute : PropertyAttribute {
    std::string PropertyToCheck;
    AttributeValues Conditions;
    std::vector<std::string> Labels;

    ConditionLabelAttribute(std::string propertyToCheck, AttributeValues conditions, std::vector<std::string> labels)
        : PropertyToCheck(std::move(propertyToCheck)), Conditions(std::move(conditions)), Labels(std::move(labels)) {}
};

/// What the two attributes below it store: a condition, and the members of an enumeration.
struct EnumConditionAttribute : PropertyAttribute {
    std::string PropertyToCheck;
    AttributeValues CompareValues;
    std::vector<std::string> Names;
    std::vector<int> Values;

protected:
    EnumConditionAttribute(const TypeInfo& enumType, std::string propertyToCheck, AttributeValues compareValue)
        : PropertyToCheck(std::move(propertyToCheck)), CompareValues(std::move(compareValue)) {
        EnumList members;
        members.Reload(&enumType);
        Names = std::move(members.Names);
        Values = std::move(members.Values);
    }
};

/// Disables the field while the other holds one of the values.
struct DisablePropertyAttribute : EnumConditionAttribute {
    DisablePropertyAttribute(const TypeInfo& enumType, std::string propertyToCheck, AttributeValues compareValue)
        : EnumConditionAttribute(enumType, std::move(propertyToCheck), std::move(compareValue)) {}
};

/// Offers the enumeration only while the other field holds one of the values.
struct ConditionalEnumPopUpAttribute : EnumConditionAttribute {
    ConditionalEnumPopUpAttribute(std::string propertyToCheck, const TypeInfo& enumType, AttributeValues compareValue)
        : EnumConditionAttribute(enumType, std::move(propertyToCheck), std::move(compareValue)) {}
};

}  // namespace Orvik

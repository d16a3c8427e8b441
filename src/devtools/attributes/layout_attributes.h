/*
 * Stores how an inspector divides a line among several fields. `DivideData` is the unit, holding a
 * field's name, weight and label settings. One attribute keeps a single set of these, another
 * keeps a set for each condition, and the list-point attributes extend the first with columns,
 * rows and enumerations. `InLineAttribute` stands apart, with bare field names and one width.
 */
#pragma once

#include "devtools/attributes/property_attribute.h"

/// Attributes that put the fields of a record on one line, or cells in a grid.

namespace Orvik {

struct InLineAttribute : PropertyAttribute {
    float FirstElementWidth;
    std::vector<std::string> RelativePropertyNames;

    // The overloads differ only in taking one, two or three names, which are stored in the order
    // given. The width comes last in each.
    InLineAttribute(std::string name, float firstElementWidth)
        : FirstElementWidth(firstElementWidth), RelativePropertyNames{std::move(name)} {}
    InLineAttribute(std::string name, std::string name2, float firstElementWidth)
        : FirstElementWidth(firstElementWidth), RelativePropertyNames{std::move(name), std::move(name2)} {}
    InLineAttribute(std::string name, std::string name2, std::string name3, float firstElementWidth)
        : FirstElementWidth(firstElementWidth),
          RelativePropertyNames{std::move(name), std::move(name2), std::move(name3)} {}
};

/// One field's share of a line.
struct DivideData {
    int Weight;
    std::string PropertyName;
    std::string Label;
    // Stays 0, with an empty label, when the shorter constructor is used.
    float LabelWidth = 0;
    bool Disable = false;
    // Set only by the constructor that takes an enumeration; the one that takes a label leaves it
    // empty.
    std::optional<Orvik::EnumList> EnumList;

    // The default argument is an empty name, for which `ListIfNamed` returns nothing, so a field
    // without an enumeration needs just a weight and a name.
    DivideData(int weight, std::string name, const EnumTypeName& enumTypeName = {})
        : Weight(weight), PropertyName(std::move(name)), EnumList(enumTypeName.ListIfNamed()) {}
    DivideData(int weight, std::string propertyName, std::string label, float labelWidth, bool disable)
        : Weight(weight),
          PropertyName(std::move(propertyName)),
          Label(std::move(label)),
          LabelWidth(labelWidth),
          Disable(disable) {}
};

// Pairs one layout with the integer that selects it. It is an aggregate, so it can be written as
// `{2, {...}}`, the number first.
struct DivideDataCondition {
    int condition = 0;
    std::vector<DivideData> data;
};

struct EditorDisplayNameAttribute : PropertyAttribute {
    // Built from the parallel lists, so no entry starts out disabled or with an enumeration.
    std::vector<DivideData> Data;

    /// The other lists have an entry for each weight.
    EditorDisplayNameAttribute(const std::vector<int>& weights, const std::vector<std::string>& propertyNames,
                               const std::vector<std::string>& labels, const std::vector<int>& widths);
};

/// Chooses the line's layout by the value of a field.
struct ConditionalDivideDataAttribute : PropertyAttribute {
    std::string EnumPropertyName;
    // Kept in the order given; entries with the same condition are not merged.
    std::vector<DivideDataCondition> Conditions;

    ConditionalDivideDataAttribute(std::string enumPropertyName, std::vector<DivideDataCondition> conditions)
        : EnumPropertyName(std::move(enumPropertyName)), Conditions(std::move(conditions)) {}
};

enum class ListPointType : int { Relative, Absolute, ColorMap };

struct ListPointNameAttribute : EditorDisplayNameAttribute {
    int Col;
    int Row;
    /// One for each enumeration that is named.
    std::vector<EnumList> EnumLists;

    // The first four lists go to the base and follow its rule on lengths. `enumTypes` is
    // independent of them and may have any length.
    ListPointNameAttribute(const std::vector<int>& weights, const std::vector<std::string>& propertyNames,
                           const std::vector<std::string>& labels, const std::vector<int>& widths,
                           Orvik::ListPointType listPointType, int col, int row, const EnumTypeNames& enumTypes);

    // The return type is qualified because the method has the same name and hides the enumeration
    // inside the class. There is no setter; the value comes from the constructor.
    Orvik::ListPointType ListPointType() const { return listPointType_; }

private:
    Orvik::ListPointType listPointType_;
};

// Adds only the name of a size property to its base, kept as text and not resolved here.
struct ListPointPointNameAttribute : ListPointNameAttribute {
    std::string SizePropertyName;

    ListPointPointNameAttribute(const std::vector<int>& weights, const std::vector<std::string>& propertyNames,
                                const std::vector<std::string>& labels, const std::vector<int>& widths,
                                Orvik::ListPointType listPointType, int col, int row, const EnumTypeNames& enumTypes,
                                std::string sizePropertyName)
        : ListPointNameAttribute(weights, propertyNames, labels, widths, listPointType, col, row, enumTypes),
          SizePropertyName(std::move(sizePropertyName)) {}
};

}  // namespace Orvik

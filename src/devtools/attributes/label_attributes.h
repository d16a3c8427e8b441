/*
 * Stores what an inspector needs to title fields and list elements: names of the fields that
 * supply a title, enumeration lists, colours and fixed texts. Enumerations are resolved to lists
 * in the constructors, while field names stay plain text. Some records hold no data of their own,
 * so their type is all they tell.
 */
#pragma once

#include <fmt/ranges.h>

#include "devtools/attributes/property_attribute.h"

/// Attributes that title a field, or the elements of a list.

namespace Orvik {

struct ArrayElementTitleAttribute : PropertyAttribute {
    std::string varName;

    explicit ArrayElementTitleAttribute(std::string elementTitleVar) : varName(std::move(elementTitleVar)) {}
};

struct ArrayElementTitleVostrelSdkAttribute : ArrayElementTitleAttribute {
    using ArrayElementTitleAttribute::ArrayElementTitleAttribute;
};

struct ArrayElementTitleByNameAttribute : PropertyAttribute {
    std::string KeyVarName;

    explicit ArrayElementTitleByNameAttribute(std::string elementTitleKeyVar)
        : KeyVarName(std::move(elementTitleKeyVar)) {}
};

struct ArrayLabelSquare2Attribute : PropertyAttribute {
    std::string VarName;

    explicit ArrayLabelSquare2Attribute(std::string elementTitleVar) : VarName(std::move(elementTitleVar)) {}
};

struct ArrayElementIndexTitleAttribute : PropertyAttribute {
    /// The name of a field, or the names that lead to a nested one.
    struct Path {
        std::string text;

        // Implicit, like the two constructors below, so a literal, a string or a braced list of
        // names can be written where a `Path` is expected.
        Path(const char* name) : text(name) {}
        Path(std::string name) : text(std::move(name)) {}
        // Joins the names with dots: {"reward", "item", "id"} becomes "reward.item.id".
        Path(std::initializer_list<std::string_view> names) : text(fmt::format("{}", fmt::join(names, "."))) {}
    };

    std::string KeyVarName;
    // Empty unless the constructor with an index path is used.
    std::optional<std::string> IndexVarName;
    Orvik::EnumList EnumList;

    ArrayElementIndexTitleAttribute(Path titleVar, const EnumTypeName& enumType)
        : KeyVarName(std::move(titleVar.text)), EnumList(enumType.List()) {}
    ArrayElementIndexTitleAttribute(Path titleVar, const EnumTypeName& enumType, Path indexVar)
        : KeyVarName(std::move(titleVar.text)), IndexVarName(std::move(indexVar.text)), EnumList(enumType.List()) {}
};

struct ArrayElementIndexTitleAttribute2 : PropertyAttribute {
    EnumList enumList;

    // Accepts a name as well as a kind, since `EnumTypeName` converts from both.
    explicit ArrayElementIndexTitleAttribute2(const EnumTypeName& builtInEnumType) : enumList(builtInEnumType.List()) {}
};

struct ArrayLabelIndexAsEnumAttribute : PropertyAttribute {
    Orvik::EnumList EnumList;

    // Takes a kind only, and gets its name directly instead of through `EnumTypeName`.
    explicit ArrayLabelIndexAsEnumAttribute(BuiltInEnumType enumType) : EnumList(EnumName(enumType)) {}
};

struct LabelColorAttribute : PropertyAttribute {
    // Three components without alpha, kept as given and not clamped.
    float R, G, B;

    LabelColorAttribute(float r, float g, float b) : R(r), G(g), B(b) {}
};

struct LabelHeaderAttribute : PropertyAttribute {
    std::string text;
    float R, G, B;

    LabelHeaderAttribute(std::string txt, float r, float g, float b) : text(std::move(txt)), R(r), G(g), B(b) {}
};

struct SplitHeaderAttribute : PropertyAttribute {};
struct ExposedScriptableObjectAttribute : PropertyAttribute {};

struct DisplayStringAsLabelAttribute : OrvikPropertyAttribute {
    // In C++20 a declared constructor keeps the type from being an aggregate. Without it,
    // `DisplayStringAsLabelAttribute{}` would initialise the base from the caller's code, where
    // the protected base constructor can't be reached.
    DisplayStringAsLabelAttribute() = default;
};

struct DisplayAsDisableAttribute : OrvikPropertyAttribute {
    // Declared for the same reason as the constructor of `DisplayStringAsLabelAttribute`.
    DisplayAsDisableAttribute() = default;
};

/// Offers texts to choose from.
struct PopUpAttribute : PropertyAttribute {
    std::vector<std::string> items;

    explicit PopUpAttribute(std::vector<std::string> args) : items(std::move(args)) {}
};

}  // namespace Orvik

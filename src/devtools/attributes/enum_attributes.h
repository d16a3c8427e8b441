/*
 * Holds records that link an integer field to the enumeration whose members label it. Some resolve
 * the enumeration to a list in their constructor, some keep only the name of another field that
 * decides it, and others keep that field's name along with values to compare and the lists that go
 * with them. The lists are mostly built through `EnumTypeName`, so an enumeration can be given by
 * name or by kind. Nothing is looked up in other fields here; their names stay plain text.
 */
#pragma once

#include "devtools/attributes/property_attribute.h"

/// Attributes that show an integer as a member of an enumeration.

namespace Orvik {

struct IndexParam : OrvikPropertyAttribute {
    std::string IndexPropertyName;

    explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}
};

struct IndexAsEnumAttribute : OrvikPropertyAttribute {
    /// An entry is empty where no enumeration is named.
    std::vector<std::optional<Orvik::EnumList>> EnumList;
    bool Disable;

    explicit IndexAsEnumAttribute(const EnumTypeNames& enumTypes, bool disable = false, int color = kNoColor);
    // Wraps the enumeration in a list of one, so `EnumList` has a single entry, which is empty
    // when no enumeration is named.
    explicit IndexAsEnumAttribute(const EnumTypeName& enumType, bool disable = false, int color = kNoColor)
        : IndexAsEnumAttribute(EnumTypeNames{enumType}, disable, color) {}
};

// Stores the same data as its base and differs only in type.
struct IndexAsEnumVostrelSdkAttribute : IndexAsEnumAttribute {
    using IndexAsEnumAttribute::IndexAsEnumAttribute;
};

/// What the three attributes below it store.
struct SingleEnumAttribute : OrvikPropertyAttribute {
    // Not optional, unlike the entries of `IndexAsEnumAttribute`: it is built with `List`, which
    // does not filter out an empty name or `NONE`.
    Orvik::EnumList EnumList;

    explicit SingleEnumAttribute(const EnumTypeName& enumTypeName, int color = kNoColor)
        : OrvikPropertyAttribute(color), EnumList(enumTypeName.List()) {}
};

struct IndexAsEnumFlagAttribute : SingleEnumAttribute {
    using SingleEnumAttribute::SingleEnumAttribute;
};

struct IntRxAsEnumFlagAttribute : SingleEnumAttribute {
    using SingleEnumAttribute::SingleEnumAttribute;
};

struct IntRxAsEnumAttribute : SingleEnumAttribute {
    using SingleEnumAttribute::SingleEnumAttribute;
};

// In the rest another field chooses the enumeration. Those with compare values take a colour but do not keep it.

struct IndexAsEnumFromPropertyAttribute : OrvikPropertyAttribute {
    std::string PropertyToCheck;

    explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck)
        : PropertyToCheck(std::move(propertyToCheck)) {}
};

// The order matters. `BuiltInEnumType` is zero, which is what the `{}` default in
// `IndexByBuiltInEnumAttribute` gives, so putting another member before it would change that
// default.
enum class EnumFindBy : int { BuiltInEnumType, Name };

struct IndexByBuiltInEnumAttribute : OrvikPropertyAttribute {
    std::string PropertyToCheck;
    // The type is qualified because the field has the same name and hides it inside the struct.
    // The `EnumList` fields are declared this way for the same reason.
    Orvik::EnumFindBy EnumFindBy;

    explicit IndexByBuiltInEnumAttribute(std::string propertyToCheck, Orvik::EnumFindBy findBy = {},
                                         int color = kNoColor)
        : OrvikPropertyAttribute(color), PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {}
};

struct IndexAsEnumConditionBaseAttribute : OrvikPropertyAttribute {
    std::string PropertyToCheck;
    AttributeValues CompareValues;
    /// One for each compare value.
    std::vector<Orvik::EnumList> EnumList;

    // Public, so that a blank record with no property, values or lists can be made; the
    // constructor that fills the fields is left to derived attributes.
    IndexAsEnumConditionBaseAttribute() = default;

protected:
    IndexAsEnumConditionBaseAttribute(std::string property, AttributeValues values, std::vector<Orvik::EnumList> lists)
        : PropertyToCheck(std::move(property)), CompareValues(std::move(values)), EnumList(std::move(lists)) {}
};

struct IndexAsEnumMultipleAttribute : IndexAsEnumConditionBaseAttribute {
    // Enumerations go with compare values by position: values {1, 2} with kinds {A, B} store A's
    // list first, for 1, and B's second, for 2. `ListsOf` skips no entry, so the positions hold
    // even where a name is empty.
    IndexAsEnumMultipleAttribute(AttributeValues compareValue, const EnumTypeNames& correspondEnumTypes,
                                 std::string propertyToCheck, int /*color*/ = kNoColor)
        : IndexAsEnumConditionBaseAttribute(std::move(propertyToCheck), std::move(compareValue),
                                            ListsOf(correspondEnumTypes)) {}
};

/// Its members are numbered names: "Level0", "Level1" ...
struct IndexAsEnumMultipleNameAttribute : IndexAsEnumConditionBaseAttribute {
    // `prefix` and `take` run in parallel, and each pair makes one list. Prefixes {"Level",
    // "Area"} with counts {2, 3} give two lists, built from ("Level", 2) and ("Area", 3).
    IndexAsEnumMultipleNameAttribute(AttributeValues compareValue, const std::vector<std::string>& prefix,
                                     const std::vector<int>& take, std::string propertyToCheck, int color = kNoColor);
};

/// Flags, whose enumeration another field chooses.
struct IndexAsEnumFlagConditionAttribute : OrvikPropertyAttribute {
    // The same three fields as in `IndexAsEnumConditionBaseAttribute`, but without deriving from
    // it, so code written for that base does not accept this type.
    std::string PropertyToCheck;
    AttributeValues CompareValues;
    std::vector<Orvik::EnumList> EnumList;

    IndexAsEnumFlagConditionAttribute(AttributeValues compareValue, const EnumTypeNames& correspondEnumTypes,
                                      std::string propertyToCheck, int /*color*/ = kNoColor)
        : PropertyToCheck(std::move(propertyToCheck)),
          CompareValues(std::move(compareValue)),
          EnumList(ListsOf(correspondEnumTypes)) {}
};

// Keeps the same kind of data as `IndexAsEnumFlagConditionAttribute`, but the constructor takes
// the property's name first and the compare values second.
struct IndexAsEnumConditionAttribute : OrvikPropertyAttribute {
    std::string PropertyToCheck;
    AttributeValues CompareValues;
    // The plain type name works here because the field is called `EnumLists` and so does not hide
    // it.
    std::vector<EnumList> EnumLists;

    IndexAsEnumConditionAttribute(std::string propertyToCheck, AttributeValues compareValue,
                                  const EnumTypeNames& enumType, int /*color*/ = kNoColor)
        : PropertyToCheck(std::move(propertyToCheck)),
          CompareValues(std::move(compareValue)),
          EnumLists(ListsOf(enumType)) {}
};

enum class EnumMaskLayout : int { Vertical, Horizontal };

/// Flags as a list of check boxes.
struct EnumMaskAttribute : PropertyAttribute {
    // With no constructor this is an aggregate, and its base counts as the first element:
    // `EnumMaskAttribute{{}, false}` clears this flag and keeps the vertical layout.
    bool alwaysFoldOut = true;
    EnumMaskLayout layout = EnumMaskLayout::Vertical;
};

}  // namespace Orvik

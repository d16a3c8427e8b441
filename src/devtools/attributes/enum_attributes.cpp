/*
 * Builds the enumeration lists of the two attributes that need a loop to do it, one from
 * enumeration names and the other from prefixes with counts.
 */
#include "devtools/attributes/enum_attributes.h"

namespace Orvik {

IndexAsEnumAttribute::IndexAsEnumAttribute(const EnumTypeNames& enumTypes, bool disable, int color)
    : OrvikPropertyAttribute(color), Disable(disable) {
    // An unnamed enumeration still adds an empty entry, so positions here match those in
    // `enumTypes`.
    for (const EnumTypeName& name : enumTypes) EnumList.push_back(name.ListIfNamed());
}

IndexAsEnumMultipleNameAttribute::IndexAsEnumMultipleNameAttribute(AttributeValues compareValue,
                                                                   const std::vector<std::string>& prefix,
                                                                   const std::vector<int>& take,
                                                                   std::string propertyToCheck, int /*color*/)
    : IndexAsEnumConditionBaseAttribute(std::move(propertyToCheck), std::move(compareValue), {}) {
    // Each prefix needs a count: `at` throws `std::out_of_range` if `take` is shorter, while
    // surplus counts are ignored.
    for (int i = 0; i < Count(prefix); ++i) EnumList.emplace_back(prefix[i], take.at(i));
}

}  // namespace Orvik

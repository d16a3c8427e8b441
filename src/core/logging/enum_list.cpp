/*
 * Finds the names of enumeration members by value, from type data looked up at run time. Names and
 * Values are filled side by side and must keep matching positions, because FindName takes the
 * position from one and reads the other. The search runs from the front, so the first of several
 * members with the same value wins.
 */
#include "core/logging/enum_list.h"

#include "core/utilities/sdk_extensions.h"

namespace Orvik {

EnumList::EnumList(std::string enumTypeName) : TypeName(std::move(enumTypeName)) {
    const TypeInfo* type = FindType(TypeName);
    Found = type && type->kind == TypeKind::Enum;
    if (Found) Reload(type);
}

// A count of 0 or less gives an empty list that still counts as found.
EnumList::EnumList(std::string_view prefix, int take) : Found(true) {
    for (int i = 0; i < take; ++i) {
        Names.push_back(fmt::format("{}{}", prefix, i));
        Values.push_back(i);
    }
}

void EnumList::Reload(const TypeInfo* type) {
    if (!type) return;
    Names.clear();
    Values.clear();
    for (const EnumMember& member : type->members) {
        Names.push_back(member.name);
        Values.push_back(member.value);
    }
}

std::string EnumList::GetName(int value) const {
    if (Values.empty()) return "ErrNotFound_" + TypeName;
    const std::string* name = FindName(value);
    return name ? *name : "ErrNotFound";
}

std::string EnumList::GetName(std::string enumTypeName, int value) {
    const EnumList list(std::move(enumTypeName));
    const std::string* name = list.FindName(value);
    // The name is copied into the result before the local list is destroyed.
    return name ? *name : "not found";
}

bool EnumList::IsNotValid() const { return SdkExtenstions::HasDuplicate(Values); }

const std::string* EnumList::FindName(int value) const {
    const auto found = std::ranges::find(Values, value);
    return found == Values.end() ? nullptr : &Names.at(found - Values.begin());
}

}  // namespace Orvik

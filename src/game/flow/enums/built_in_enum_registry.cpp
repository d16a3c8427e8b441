/*
 * Turns integer keys into the names of enumeration members. `Create` copies the members of one
 * enumeration, `SetEnumValueList` replaces all lists at once, and `GetName` picks a list by its
 * kind and then a member by its value. The lists have to be set before names are asked for; until
 * then a lookup logs an error and returns a made-up name.
 */
#include "game/flow/enums/built_in_enum_registry.h"

#include "foundation/reflection/reflection_extension.h"

namespace Orvik {
namespace {

constexpr int kPlaceholders = 3;

struct Registry {
    std::vector<BuiltInEnumTypeValueList> lists;
};

}  // namespace

BuiltInEnumTypeValueList BuiltInEnumTypeValueList::Create(BuiltInEnumType typeName, std::string_view nameSpace) {
    BuiltInEnumTypeValueList list;
    list.enumType_ = typeName;
    if (const TypeInfo* type = ReflectionExtension::FindTypeInDomain(typeName, nameSpace)) {
        list.members_ = type->members;
        return list;
    }

    Log::Error(fmt::format("not found Type {}.{}", nameSpace, EnumName(typeName)));
    // The placeholders take the values 0 to 2, so value 1 gets a "Not found" name, while value 5
    // matches none and `GetName` returns "5".
    for (int value = 0; value < kPlaceholders; ++value)
        list.members_.push_back({fmt::format("Not found {} {}", EnumName(typeName), value), value});
    return list;
}

std::string BuiltInEnumTypeValueList::GetName(int value) const {
    const auto member = std::ranges::find(members_, value, &EnumMember::value);
    return member != members_.end() ? member->name : std::to_string(value);
}

std::string BaseGameControllerExtension::GetName(BuiltInEnumType enumType, int key) {
    const auto& lists = PerRun<Registry>().lists;
    const auto list = std::ranges::find(lists, enumType, &BuiltInEnumTypeValueList::EnumType);
    if (list != lists.end()) return list->GetName(key);

    Log::Error("Not found " + EnumName(enumType));
    return fmt::format("not_found_{}_{}", EnumName(enumType), key);
}

void BaseGameControllerExtension::SetEnumValueList(std::vector<BuiltInEnumTypeValueList> lists) {
    PerRun<Registry>().lists = std::move(lists);
}

}  // namespace Orvik

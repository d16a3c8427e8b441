#pragma once

#include "foundation/prelude.h"

namespace Orvik {

enum class BuiltInEnumType : int;

/// The members of an enumeration that is known only by its name (see `ENGINE_REGISTER_ENUMS`), in their order.
struct EnumList {
    std::string TypeName;
    std::vector<std::string> Names;
    std::vector<int> Values;
    bool Found = false;

    EnumList() = default;
    explicit EnumList(std::string enumTypeName);
    /// "Level0", "Level1" ... for the values from 0 to `take` - 1.
    EnumList(std::string_view prefix, int take);

    /// Does nothing for null.
    void Reload(const TypeInfo* type);

    /// "ErrNotFound" for a value without a member; "ErrNotFound_" and the type's name when there are no members.
    std::string GetName(int value) const;
    std::string GetRawName(int value) const { return GetName(value); }
    /// "not found" when there is no such type or member.
    static std::string GetName(std::string enumTypeName, int value);

    /// Two members share a value.
    bool IsNotValid() const;

private:
    const std::string* FindName(int value) const;
};

namespace BuiltInEnumTypeHelper {
/// One integer for a member of any of the game's enumerations.
constexpr int ToUniversalKey(BuiltInEnumType builtInEnumType, int index) {
    constexpr int kKeysPerKind = 10000;
    return static_cast<int>(builtInEnumType) * kKeysPerKind + index;
}
}  // namespace BuiltInEnumTypeHelper

}  // namespace Orvik

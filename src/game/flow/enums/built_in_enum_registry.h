#pragma once

#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik {

/// The members of the enumeration that defines one kind of key.
class BuiltInEnumTypeValueList {
public:
    /// An enumeration that neither the game nor the framework defines is logged, and gives placeholder names.
    static BuiltInEnumTypeValueList Create(BuiltInEnumType typeName, std::string_view nameSpace);

    BuiltInEnumType EnumType() const { return enumType_; }
    /// The number itself when no member has it.
    std::string GetName(int value) const;

private:
    BuiltInEnumType enumType_ = BuiltInEnumType::NONE;
    std::vector<EnumMember> members_;
};

/// Names the game's integer keys for logs, analytics and texts. The game controller fills it when it registers.
namespace BaseGameControllerExtension {

std::string GetName(BuiltInEnumType enumType, int key);
void SetEnumValueList(std::vector<BuiltInEnumTypeValueList> lists);

}  // namespace BaseGameControllerExtension
}  // namespace Orvik

#pragma once

#include <any>

#include "core/logging/enum_list.h"
#include "game/flow/enums/built_in_enum_type.h"

/// Attributes tell an inspector how to draw a field. They are plain records, and the running game reads none.

namespace Orvik {

struct PropertyAttribute {};

/// Values that another field is compared with.
using AttributeValues = std::vector<std::any>;

/// An enumeration, given by its name or by its kind.
struct EnumTypeName {
    std::string text;

    /// Null names nothing, as an empty name does.
    EnumTypeName(const char* name = "") : text(name ? name : "") {}
    EnumTypeName(std::string name) : text(std::move(name)) {}
    EnumTypeName(BuiltInEnumType kind) : text(EnumName(kind)) {}

    EnumList List() const { return EnumList(text); }
    /// Nothing for an empty name and for `BuiltInEnumType::NONE`.
    std::optional<EnumList> ListIfNamed() const {
        if (text.empty() || text == EnumName(BuiltInEnumType::NONE)) return std::nullopt;
        return List();
    }
};

using EnumTypeNames = std::vector<EnumTypeName>;

inline std::vector<EnumList> ListsOf(const EnumTypeNames& names) {
    std::vector<EnumList> lists;
    for (const EnumTypeName& name : names) lists.push_back(name.List());
    return lists;
}

struct OrvikPropertyAttribute : PropertyAttribute {
    static constexpr int kNoColor = -1;

    int LabelColor;

protected:
    explicit OrvikPropertyAttribute(int color = kNoColor) : LabelColor(color) {}
};

}  // namespace Orvik

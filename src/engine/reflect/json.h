#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/type_of.h"

/// Described values as the JSON of save files and remote settings: base fields first, then declaration order;
/// enumerations as numbers; a reactive value as `{"value":n}`; nothing as `null`. References and data assets belong to
/// scenes and are neither written nor read.

namespace Engine {

std::string WriteJson(Value value, bool pretty = false);

/// Appends `text` as a JSON string, exactly as the JSON library writes it: control characters escaped, other
/// characters as they are, and bytes that are not UTF-8 replaced.
void AppendJsonString(std::string& out, std::string_view text);

/// Absent members keep their values, unknown ones are ignored and arrays are replaced whole.
/// False, with nothing changed, when the text is not JSON or a member holds the wrong kind of value.
bool ReadJson(Value value, std::string_view text);

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    return WriteJson(ValueOf(value), pretty);
}

/// See `ReadJson`.
template <class T>
bool OverwriteFromJson(T& value, std::string_view text) {
    return ReadJson(ValueOf(value), text);
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> value(std::in_place);
    if (!OverwriteFromJson(*value, text)) value.reset();
    return value;
}

}  // namespace Engine

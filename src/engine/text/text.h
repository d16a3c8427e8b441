#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace Engine {

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Nothing unless the whole text, blanks aside, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Replaces each `{n}` by that argument and leaves everything else as it stands, so the format may come from data.
std::string SubstituteTexts(std::string_view format, std::span<const std::string> arguments);

/// One argument of `Substitute` as text. Texts are copied as they stand: an empty view may point nowhere, which the
/// formatter would hand to memcpy.
template <class Argument>
std::string SubstitutionText(const Argument& argument) {
    if constexpr (std::is_convertible_v<const Argument&, std::string_view>) {
        return std::string(std::string_view(argument));
    } else {
        return fmt::to_string(argument);
    }
}

template <class... Arguments>
std::string Substitute(std::string_view format, const Arguments&... arguments) {
    const std::string texts[] = {SubstitutionText(arguments)...};
    return SubstituteTexts(format, texts);
}

}  // namespace Engine

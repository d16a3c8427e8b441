/*
 * Reads a remote value's text as a number or a truth value, and answers nothing when it does not
 * fit.
 */
#include "engine/services/remote_config.h"

#include <cmath>

#include "engine/text/text.h"

namespace Engine {

std::optional<std::int64_t> RemoteValue::AsLong() const { return ParseLong(text); }

std::optional<double> RemoteValue::AsDouble() const {
    const std::optional<double> number = ParseDouble(text);
    // Text that parses to infinity or NaN counts as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> RemoteValue::AsBoolean() const {
    // Case and surrounding blanks do not matter, so " Yes " is true.
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off") return false;
    return std::nullopt;
}

}  // namespace Engine

/*
 * Reads a hexadecimal colour into four float channels and throws `DataError` for malformed text.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/object/errors.h"
#include "engine/reflect/register.h"

namespace Engine {

ENGINE_REGISTER(Color);

Color Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so `text[0]` exists. Parsing must reach the end: "#12G456" stops
    // at the G and is refused.
    if (!(hasAlpha || text.size() == 7) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw DataError(fmt::format("\"{}\" is not a colour (#RRGGBB or #RRGGBBAA)", text));
    }
    // "#FF0000" becomes 0xFF0000FF, opaque red.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine

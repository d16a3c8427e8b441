/*
 * Extracts a number, strips white space or cuts off the tail of a UTF-8 string.
 */
#include "foundation/text/text_parts.h"

#include "engine/text/utf8.h"

namespace Orvik::OrvikExtensions {

int GetNumberFromString(std::string_view input) {
    constexpr std::string_view kDigits = "0123456789";
    // Without a digit the position is capped at the size, as `substr` would throw beyond it. The
    // empty rest then leads to the `DataError`.
    const std::string_view rest = input.substr(std::min(input.find_first_of(kDigits), input.size()));
    const std::optional<int> number = ParseInt(rest.substr(0, rest.find_first_not_of(kDigits)));
    if (!number) throw DataError(fmt::format("\"{}\" holds no 32-bit number", input));
    return *number;
}

std::string RemoveWhiteSpace(std::string_view source) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::string text(source);
    // Going byte by byte is enough, because no byte of a multi-byte UTF-8 character equals an
    // ASCII one.
    std::erase_if(text, [&](char letter) { return kWhiteSpace.find(letter) != std::string_view::npos; });
    return text;
}

std::string GetLast(std::string_view source, int tailLength) {
    if (tailLength < 0) throw std::invalid_argument("the length of a tail cannot be negative");
    // Decoded first so that the cut counts code points and cannot split one.
    const std::u32string characters = Utf8::Decode(source);
    if (Count(characters) < tailLength) return {};
    return Utf8::Encode(characters.substr(characters.size() - tailLength));
}

}  // namespace Orvik::OrvikExtensions

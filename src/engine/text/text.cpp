/*
 * Splits, trims, converts and fills in text without regard to locale. The four number parsers
 * share one template, which trims first and accepts a text only as a whole; the placeholder filler
 * uses the same parser for its indices.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/math/scalar.h"

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is removed here; "+-5" keeps it and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    // The end is given, so the view need not end in a zero.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Empty text and overflow set the error, "12px" stops before the end, and "inf" and "nan"
    // parse but are not finite.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& c : result) {
        if (c >= first && c <= last) c = static_cast<char>(c + shift);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For blanks alone the search gives npos, which `min` turns into the whole length; below, npos
    // + 1 wraps to 0 and the view stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'Z', 'a' - 'A'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'z', 'A' - 'a'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again: "aaa" with "aa" replaced by "a" gives "aa". An empty
    // `from` would match at 0 for ever.
    for (std::size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string SubstituteTexts(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        // In "{a{0}" the first brace encloses "a{0", which is no number, so only that brace is
        // copied and "{0}" is still found.
        const int index = close == std::string_view::npos ? -1 : ParseInt(format.substr(1, close - 1)).value_or(-1);
        if (HasIndex(arguments, index)) {
            result += arguments[index];
            format.remove_prefix(close + 1);
        } else {
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace Engine

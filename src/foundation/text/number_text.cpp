/*
 * Formats whole numbers, fills them into templates and spells out durations. A format is first
 * reduced to a digit count, a decimal count and a grouping flag, from which the number is written;
 * template substitution uses the same path for each placeholder.
 */
#include "foundation/text/number_text.h"

namespace Orvik {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct NumberStyle {
    int digits = 0;
    int decimals = 0;
    bool grouped = false;
};

// Only zeros count as digits, and `#` adds nothing: "#,##0" gives one digit with grouping, and
// "0.00" one digit and two decimals.
NumberStyle StyleOfPattern(std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const auto zerosIn = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return {zerosIn(whole), zerosIn(pattern.substr(whole.size())), whole.find(',') != std::string_view::npos};
}

NumberStyle StyleOf(std::string_view format) {
    constexpr int kMaxPrecision = 99;
    constexpr int kUsualDecimals = 2;
    // An empty format also ends here, which keeps `format[0]` below within bounds.
    if (format.find_first_not_of("0#,.") == std::string_view::npos) return StyleOfPattern(format);

    const auto precisionOr = [&](int usual) {
        // A letter without a readable number takes its usual precision.
        return Clamp(ParseInt(format.substr(1)).value_or(usual), 0, kMaxPrecision);
    };
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
        case 'D': return {.digits = precisionOr(0)};
        case 'F': return {.decimals = precisionOr(kUsualDecimals)};
        case 'N': return {.decimals = precisionOr(kUsualDecimals), .grouped = true};
        default: return {};
    }
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format) {
    constexpr int kGroup = 3;
    const NumberStyle style = StyleOf(format);
    const auto bits = static_cast<std::uint64_t>(value);
    // Negating the unsigned bits gives the right magnitude even for the smallest 64-bit value,
    // which has no positive signed counterpart.
    std::string text = fmt::format("{:0{}}", value < 0 ? -bits : bits, std::max(style.digits, 1));
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1, and becomes "1,234,567".
    for (int at = Count(text) - kGroup; style.grouped && at > 0; at -= kGroup) text.insert(at, 1, ',');
    // The value is whole, so its decimals are zeros.
    if (style.decimals > 0) text.append(1, '.').append(style.decimals, '0');
    return value < 0 ? '-' + text : text;
}

std::string SubstituteNumbers(std::string_view format, const std::vector<int>& numbers) {
    std::string result;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        const std::string_view item = close == std::string_view::npos ? "" : format.substr(1, close - 1);
        const std::size_t colon = item.find(':');
        const int index = ParseInt(item.substr(0, colon)).value_or(-1);
        if (HasIndex(numbers, index)) {
            result += FormatNumber(numbers[index], colon == std::string_view::npos ? "" : item.substr(colon + 1));
            format.remove_prefix(close + 1);
        } else {
            // Only one character is copied before the search resumes, so a placeholder after a
            // stray brace is still found, as in "{a{0}".
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

std::string ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    // Each larger unit is put in front of the text so far: 3725 gives "02:05" and then "01:02:05".
    std::string text = fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
    if (seconds >= kHour) text = fmt::format("{:02}:{}", seconds % kDay / kHour, text);
    if (seconds >= kDay) text = fmt::format("{:02} days {}", seconds / kDay, text);
    return text;
}

std::string ShortClockText(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / kHour;
    const int minutes = seconds % kHour / kMinute;
    // Zero also counts as full hours and gives "0h". Otherwise leftover seconds are dropped, so 59
    // gives "0m" and 3659 gives "1h0m".
    if (seconds % kHour == 0) return fmt::format("{}h", hours);
    return hours == 0 ? fmt::format("{}m", minutes) : fmt::format("{}h{}m", hours, minutes);
}

}  // namespace Orvik

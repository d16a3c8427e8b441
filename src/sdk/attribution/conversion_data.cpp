/*
 * Picks from the attribution service's JSON the members that fit into one analytics event.
 * ReadConversionData goes through the object once per priority, and GetPrior sorts the keys into
 * those priorities.
 */
#include "sdk/attribution/conversion_data.h"

#include <nlohmann/json.hpp>

#include "foundation/prelude.h"
#include "foundation/text/bool_text.h"

namespace Orvik {

namespace {

using Json = nlohmann::ordered_json;

// The limits of an analytics event.
constexpr int kMaxParameters = 25;
constexpr int kMaxCharacters = 100;

// Must equal the highest number GetPrior returns, or keys of that priority would never be visited.
constexpr int kLowestPriority = 2;
/// Deeper values are too long to be kept anyway, and writing them out could exhaust the stack.
constexpr int kMaxDepth = kMaxCharacters;

constexpr std::string_view kDetailPrefixes[] = {
    "af_sub", "iscache", "af_r", "is_universal_link", "af_click_lookback", "is_incentivized"};
// The trailing blank is part of the last key.
constexpr std::string_view kMinorKeys[] = {"clickid", "match_type", "is_branded_link", "http_referrer "};

std::string TextOf(const Json& value) {
    // Strings are taken directly, since dump would put quotes around them.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return BoolText(value.get<bool>());
    return value.dump();
}

std::ptrdiff_t CharacterCount(std::string_view utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é" with its two bytes
    // counts as one character.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

int GetPrior(std::string_view key) {
    if (std::ranges::any_of(kDetailPrefixes, [&](std::string_view prefix) { return key.starts_with(prefix); }))
        return 1;
    return std::ranges::count(kMinorKeys, key) > 0 ? kLowestPriority : 0;
}

std::optional<std::vector<ConversionParameter>> ReadConversionData(std::string_view json) {
    const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= kMaxDepth; };
    // Malformed text yields a discarded value instead of an exception, and the object check below
    // turns it away.
    const Json data = Json::parse(json, isShallow, /*allow_exceptions=*/false);
    if (!data.is_object()) return std::nullopt;

    std::vector<ConversionParameter> kept;
    for (int order = 0; order <= kLowestPriority; ++order) {
        for (const auto& [key, value] : data.items()) {
            // With 20 usable members of priority 0 and 10 of priority 1, the first five of the
            // latter fill the 25 places.
            if (Count(kept) == kMaxParameters || value.is_null() || GetPrior(key) != order) continue;
            std::string text = TextOf(value);
            // A text of 100 characters is kept; one of 101 is dropped whole, not cut, and takes no
            // place.
            if (CharacterCount(text) <= kMaxCharacters) kept.push_back({key, std::move(text), order});
        }
    }
    return kept;
}

}  // namespace Orvik

/*
 * Writes number lists as comma-separated text and reads lists and maps back. Readers split the
 * text and hand each piece to a parser that returns an optional; one bad piece rejects the whole
 * text. List reading reports failure as an empty optional, which `OrRaise` turns into `DataError`,
 * while map reading throws directly.
 */
#include "core/utilities/serialization_extensions.h"

#include <cctype>

#include <fmt/ranges.h>

namespace Orvik::OrvikSerializationExtensions {
namespace {

template <class T>
using Parser = std::optional<T> (*)(std::string_view);

std::vector<std::string> Pieces(std::string_view text) {
    // Blank text is caught before the split, so it yields no pieces at all.
    return Trim(text).empty() ? std::vector<std::string>() : Split(text, ',');
}

template <class T>
std::optional<std::vector<T>> ReadList(std::string_view text, Parser<T> parse) {
    std::vector<T> list;
    for (const std::string& piece : Pieces(text)) {
        const std::optional<T> value = parse(piece);
        // `3,x,8` gives nothing, not a list with only 3.
        if (!value) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

template <class T>
T OrRaise(std::optional<T> read, std::string_view text) {
    if (!read) throw DataError(fmt::format("\"{}\" is not a list of numbers", text));
    return *std::move(read);
}

template <class T>
std::map<int, T> ReadMap(std::string_view text, Parser<T> parse) {
    std::map<int, T> map;
    for (const std::string& piece : Pieces(text)) {
        const std::vector<std::string> pair = Split(piece, ':');
        if (pair.size() < 2) throw DataError(fmt::format("\"{}\" is not a key and a value", piece));
        // `emplace` keeps the first entry and reports false for a repeated key, so `1:10,1:20`
        // throws instead of silently losing a value.
        if (!map.emplace(OrRaise(ParseInt(pair[0]), text), OrRaise(parse(pair[1]), text)).second) {
            throw DataError(fmt::format("\"{}\" repeats the key {}", text, pair[0]));
        }
    }
    return map;
}

}  // namespace

std::string ToString(std::span<const int> values) { return fmt::format("{}", fmt::join(values, ",")); }
std::string ToString(std::span<const float> values) { return fmt::format("{}", fmt::join(values, ",")); }

std::vector<int> ListIntFromString(std::string_view text) { return OrRaise(TryListIntFromString(text), text); }
std::optional<std::vector<int>> TryListIntFromString(std::string_view text) { return ReadList(text, ParseInt); }
std::vector<float> ListFloatFromString(std::string_view text) { return OrRaise(ReadList(text, ParseFloat), text); }

std::map<int, int> DictIntFromString(std::string_view text) { return ReadMap(text, ParseInt); }
std::map<int, float> DictFloatFromString(std::string_view text) { return ReadMap(text, ParseFloat); }

std::string RemoveWhiteSpace(std::string text) {
    // `unsigned char` matters: `std::isspace` is undefined for most negative values, which a plain
    // `char` can hold.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    return text;
}

}  // namespace Orvik::OrvikSerializationExtensions

#pragma once

#include "foundation/prelude.h"

/// Lists as "3,5,8" and maps as "1:10,2:20". An empty text is an empty list; a malformed one raises `DataError`.
namespace Orvik::OrvikSerializationExtensions {

std::string ToString(std::span<const int> values);
std::string ToString(std::span<const float> values);

std::vector<int> ListIntFromString(std::string_view text);
/// Nothing for a malformed text.
std::optional<std::vector<int>> TryListIntFromString(std::string_view text);
std::vector<float> ListFloatFromString(std::string_view text);

std::map<int, int> DictIntFromString(std::string_view text);
std::map<int, float> DictFloatFromString(std::string_view text);

std::string RemoveWhiteSpace(std::string text);

}  // namespace Orvik::OrvikSerializationExtensions

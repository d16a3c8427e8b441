#pragma once

#include "foundation/prelude.h"

namespace Orvik::OrvikExtensions {

/// The first run of digits: 12 in "level12_b3". Raises `DataError` when there is none or it is too large.
int GetNumberFromString(std::string_view input);
std::string RemoveWhiteSpace(std::string_view source);
/// The last `tailLength` characters, or nothing when there are fewer.
std::string GetLast(std::string_view source, int tailLength);

}  // namespace Orvik::OrvikExtensions

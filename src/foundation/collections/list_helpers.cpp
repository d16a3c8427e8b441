/*
 * Turns lists of text and dates into compact values: day 32 of 2024 becomes 2024032, so later days
 * compare greater.
 */
#include "foundation/collections/list_helpers.h"

#include <fmt/ranges.h>

namespace Orvik::MyArrayExtensions {

std::string toJoinString(const std::vector<std::string>& arrs) { return fmt::to_string(fmt::join(arrs, ",")); }

int ToEpoch(DateTime dateTime) { return dateTime.Year() * 1000 + dateTime.DayOfYear(); }

}  // namespace Orvik::MyArrayExtensions

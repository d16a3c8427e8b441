#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Writes a number in a format from data. "D4" and "0000" pad it with zeros, "N0" and "#,##0" group its thousands, and
/// "N2", "F2" and "0.00" add decimals. Any other format gives the plain digits.
std::string FormatNumber(std::int64_t value, std::string_view format);

/// Replaces each `{n}` and `{n:format}` by that number, and leaves everything else as it stands.
std::string SubstituteNumbers(std::string_view format, const std::vector<int>& numbers);

/// "01:15", "01:02:05" or "01 days 01:01:01". A negative time reads as none.
std::string ClockText(int seconds);
/// "2h", "2m" or "1h30m".
std::string ShortClockText(int seconds);

}  // namespace Orvik

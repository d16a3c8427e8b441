#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvik::PriceTexts {

/// "$4.99", "$10".
std::string InDollars(float price);

/// Moves the currency's sign behind the amount: "₫200,000" becomes "200,000₫".
std::string MoveAllSc(std::string_view text);

/// The name of a culture that pays in that currency, such as "en-US".
std::optional<std::string> GetCultureInfoFromIsoCurrencyCode(std::string_view code);
/// The code's case does not matter.
std::optional<std::string> GetCurrencySymbol(std::string_view code);

}  // namespace Orvik::PriceTexts

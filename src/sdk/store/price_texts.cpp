/*
 * Turns prices into text and looks up currencies in a fixed table. The functions keep no state, so
 * they can be called in any order.
 */
#include "sdk/store/price_texts.h"

#include "foundation/prelude.h"

namespace Orvik::PriceTexts {

namespace {

struct Currency {
    std::string_view isoCode;
    std::string_view culture;
    std::string_view symbol;
};

// Searched from front to back, so the order is free. Symbols are not unique, as "$" stands for
// several currencies; only the code identifies a row.
constexpr Currency kCurrencies[] = {
    {"AED", "ar-AE", "د.إ"}, {"ARS", "es-AR", "$"},  {"AUD", "en-AU", "$"},   {"BDT", "bn-BD", "৳"},
    {"BRL", "pt-BR", "R$"},  {"CAD", "en-CA", "$"},  {"CHF", "de-CH", "CHF"}, {"CLP", "es-CL", "$"},
    {"CNY", "zh-CN", "¥"},   {"COP", "es-CO", "$"},  {"CZK", "cs-CZ", "Kč"},  {"DKK", "da-DK", "kr."},
    {"EGP", "ar-EG", "ج.م"}, {"EUR", "de-DE", "€"},  {"GBP", "en-GB", "£"},   {"HKD", "zh-HK", "HK$"},
    {"HUF", "hu-HU", "Ft"},  {"IDR", "id-ID", "Rp"}, {"ILS", "he-IL", "₪"},   {"INR", "hi-IN", "₹"},
    {"JPY", "ja-JP", "¥"},   {"KRW", "ko-KR", "₩"},  {"KZT", "kk-KZ", "₸"},   {"MXN", "es-MX", "$"},
    {"MYR", "ms-MY", "RM"},  {"NGN", "en-NG", "₦"},  {"NOK", "nb-NO", "kr"},  {"NZD", "en-NZ", "$"},
    {"PEN", "es-PE", "S/"},  {"PHP", "en-PH", "₱"},  {"PKR", "ur-PK", "Rs"},  {"PLN", "pl-PL", "zł"},
    {"RON", "ro-RO", "lei"}, {"RUB", "ru-RU", "₽"},  {"SAR", "ar-SA", "ر.س"}, {"SEK", "sv-SE", "kr"},
    {"SGD", "en-SG", "$"},   {"THB", "th-TH", "฿"},  {"TRY", "tr-TR", "₺"},   {"TWD", "zh-TW", "NT$"},
    {"UAH", "uk-UA", "₴"},   {"USD", "en-US", "$"},  {"VND", "vi-VN", "₫"},   {"ZAR", "en-ZA", "R"},
};

// The member pointer picks the column to return. The code must match in case, which is why
// GetCurrencySymbol converts it to upper case first; an unknown code gives nullopt.
std::optional<std::string> Lookup(std::string_view isoCode, std::string_view Currency::* column) {
    const auto found = std::ranges::find(kCurrencies, isoCode, &Currency::isoCode);
    if (found == std::end(kCurrencies)) return std::nullopt;
    return std::string(found->*column);
}

// Every byte of a multi-byte UTF-8 character is above 0x7F, so all three bytes of "₫" count as
// sign and stay together in order. The unsigned type matters, because std::isalnum is undefined
// for negative values other than EOF.
bool IsSignByte(unsigned char byte) {
    constexpr unsigned char kLastAscii = 0x7F;
    return byte > kLastAscii ||
           !(std::isalnum(byte) || std::isspace(byte) || byte == '.' || byte == ',' || byte == '+');
}

}  // namespace

// Seven significant digits hide the rounding error of a float, and trailing zeros are dropped:
// 4.99 gives "$4.99" and 10 gives "$10".
std::string InDollars(float price) { return fmt::format("${:.7g}", price); }

std::string MoveAllSc(std::string_view text) {
    std::string amount;
    std::string sign;
    for (const char byte : text) (IsSignByte(byte) ? sign : amount) += byte;
    return amount + sign;
}

std::optional<std::string> GetCultureInfoFromIsoCurrencyCode(std::string_view code) {
    return Lookup(code, &Currency::culture);
}

std::optional<std::string> GetCurrencySymbol(std::string_view code) { return Lookup(ToUpper(code), &Currency::symbol); }

}  // namespace Orvik::PriceTexts

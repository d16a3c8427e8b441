/*
 * Maps a locale code to a language through a fixed table of two-letter codes.
 */
#include "engine/device/language.h"

#include "engine/core.h"

namespace Engine {

Language LanguageOfCode(std::string_view code) {
    using enum Language;
    static constexpr std::pair<std::string_view, Language> kCodes[] = {
        {"en", English}, {"ar", Arabic}, {"zh", Chinese},    {"nl", Dutch},     {"fr", French},
        {"de", German},  {"hi", Hindi},  {"id", Indonesian}, {"it", Italian},   {"ja", Japanese},
        {"ko", Korean},  {"pl", Polish}, {"pt", Portuguese}, {"ru", Russian},   {"es", Spanish},
        {"sv", Swedish}, {"th", Thai},   {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese}};
    // Cuts at the first separator, so "pt_BR" is looked up as "pt"; without one, the whole code is
    // used. Case matters: "EN" gives `Unknown`.
    const std::string_view wanted = code.substr(0, code.find_first_of("_-."));
    for (const auto& [known, language] : kCodes) {
        if (known == wanted) return language;
    }
    return Unknown;
}

}  // namespace Engine

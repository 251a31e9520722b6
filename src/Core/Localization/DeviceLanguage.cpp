/*
 * Takes the language of SDL's first preferred locale, ignoring later ones, and maps it to Polish
 * or, failing that, English.
 */
#include "Core/Localization/DeviceLanguage.h"

#include <SDL.h>

#include <cctype>

namespace Core::Localization {

std::string DeviceLanguage::PreferredLanguageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return {};
    std::string code = locales[0].language ? locales[0].language : "";
    // The list is one allocation owned by the caller; the code was copied out first because its
    // strings go too.
    SDL_free(locales);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

Language DeviceLanguage::ForCode(std::string_view code) {
    if (code.size() < 2)
        return Language::En;
    bool polish = std::tolower(static_cast<unsigned char>(code[0])) == 'p' &&
                  std::tolower(static_cast<unsigned char>(code[1])) == 'l';
    // A longer code must end its language part here: "pl_PL" passes, "pls" gives English.
    bool whole = code.size() == 2 || code[2] == '-' || code[2] == '_';
    return polish && whole ? Language::Pl : Language::En;
}

Language DeviceLanguage::Detect() {
    return ForCode(PreferredLanguageCode());
}

}  // namespace Core::Localization

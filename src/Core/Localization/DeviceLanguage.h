#pragma once
// Which interface language the device asks for.
#include <string>
#include <string_view>

#include "Core/Localization/Language.h"

namespace Core::Localization {

/// Reads the device's preferred language and picks the interface language for it.
class DeviceLanguage {
public:
    /// The language code of the device's first preferred locale ("pl", "en"...), lower
    /// case; empty when the device names none.
    static std::string PreferredLanguageCode();
    /// Pl for a Polish code ("pl", also "pl-PL" or "pl_PL", any case), En for anything else.
    static Language ForCode(std::string_view code);
    /// The interface language for the device: ForCode(PreferredLanguageCode()).
    static Language Detect();
};

}  // namespace Core::Localization

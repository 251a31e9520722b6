#pragma once
// One entry of the translation asset: a key and its English and Polish texts.
#include <optional>
#include <string>

#include "Core/Localization/Language.h"

namespace Core::Localization::Definitions {

/// An entry of a translation group. In the "Dictionary" group `Ids` is also the name by
/// which other texts insert the word through a {{name}} placeholder.
class TranslationDefinition {
public:
    /// The entry's key; absent when the asset left it out (which the loader refuses).
    std::optional<std::string> Ids;
    /// English text; empty when absent.
    std::string En;
    /// Polish text; empty when absent.
    std::string Pl;

    /// The Polish text for Pl, the English one for any other language.
    const std::string& GetText(Language language) const {
        return language == Language::Pl ? Pl : En;
    }
};

}  // namespace Core::Localization::Definitions

#pragma once
// The languages the interface is translated into.
#include <string>

namespace Core::Localization {

/// An interface language. Values other than Pl (a stored setting may hold any number) fall
/// back to the English texts.
enum class Language : int { En = 1, Pl = 2 };

/// The language's name for log lines: "En", "Pl", or the bare number for any other value.
inline std::string LanguageName(Language language) {
    switch (language) {
        case Language::En:
            return "En";
        case Language::Pl:
            return "Pl";
    }
    return std::to_string(static_cast<int>(language));
}

}  // namespace Core::Localization

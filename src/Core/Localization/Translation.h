#pragma once
// The interface texts of the current language, looked up by key.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ReadAheadProduct.h"

#include "Core/Localization/Language.h"
#include "engine/async/Task.h"

namespace engine::content {
class AssetDatabase;
}

namespace Core::Localization {

/// The translation table: one table from lower-case key to finished text, shared by the
/// whole game, built from the asset "Translations/translations" for one language at a time.
/// Texts may insert words of the "Dictionary" group through {{name}} placeholders. Main
/// thread only.
class Translation {
public:
    static constexpr const char* TranslationsFolder = "Translations";
    /// The asset path of the translation file (a JSON text asset).
    static constexpr const char* TranslationAssetPath = "Translations/translations";
    /// A placeholder: two opening braces, the shortest non-empty name, two closing braces. As
    /// in this pattern, a name holds no line break. Texts are scanned for it in one pass.
    static constexpr const char* PlaceholderPatter = R"(\{\{(.+?)\}\})";
    static constexpr const char* WordDictionaryName = "Dictionary";
    /// What an empty key translates to.
    static constexpr const char* UnknownTranslation = "unknown_text";
    /// What a missing text, or a placeholder naming no word, becomes.
    static constexpr const char* MissingWordTranslation = "missing_word";

    /// Builds the table for `language` from the translation asset of `assets`. A missing
    /// asset logs "Unable to load translation file as TextAsset"; an asset that is empty,
    /// malformed or inconsistent (duplicate keys, an entry without "Ids") logs an error that
    /// starts "Unable to deserialize the translation asset". Either way the table keeps what
    /// it held, and the task completes. Called by the settings at start-up and when the
    /// language changes.
    static engine::async::Task<> Load(const engine::content::AssetDatabase& assets,
                                      Language language);

    /// Builds the table for `language` from the text of a translation asset; false (and the
    /// table unchanged) when it cannot, with the error logged as by Load.
    static bool LoadFromText(std::string_view text, Language language);
    /// The same from the asset already parsed, members in file order.
    static bool LoadFromTree(const nlohmann::ordered_json& tree, Language language);
    /// The tables of the asset already parsed, for every language, made on the start-up's
    /// reading-ahead thread for Load to take; what Load would log is logged when it takes them.
    static engine::content::ReadAheadProduct BuildAhead(const nlohmann::ordered_json& tree,
                                                        const std::string& file);

    /// The text for `key`, compared without regard to case: "unknown_text" for an empty key,
    /// the lower-cased key in square brackets when the table has no such entry.
    static std::string Translate(std::string_view key);

    /// Empties the table, as before the first load (tests start from here).
    static void Clear();
};

}  // namespace Core::Localization

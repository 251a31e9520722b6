#include "Core/Localization/Translation.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Localization/Definitions/TranslationDefinition.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace Core::Localization {

using Definitions::TranslationDefinition;

namespace {

using Table = std::unordered_map<std::string, std::string>;
using Groups = std::vector<std::pair<std::string, std::vector<TranslationDefinition>>>;

Table& CurrentTable() {
    static Table table;
    return table;
}

// Lower case of one code point as the invariant culture has it, for the Latin letters the
// game's languages use (ASCII, Latin-1 and Latin Extended-A, where Polish lives).
char32_t LowerCodePoint(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE) && c != 0xD7)
        return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130)
            return 'i';
        if (c == 0x178)
            return 0xFF;
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        bool evenUpper = (c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
        if (oddUpper && (c & 1))
            return c + 1;
        if (evenUpper && !oddUpper && !(c & 1))
            return c + 1;
    }
    return c;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // Two-byte sequences cover every letter changed here; anything else is copied as is.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) |
                         (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            engine::AppendUtf8(out, LowerCodePoint(c));
            i += 2;
        } else {
            out += b < 0x80 ? static_cast<char>(LowerCodePoint(b)) : static_cast<char>(b);
            ++i;
        }
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty())
        return;
    std::string out;
    size_t from = 0;
    for (size_t at; (at = text.find(what, from)) != std::string::npos; from = at + what.size()) {
        out.append(text, from, at - from);
        out += with;
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadMember(const nlohmann::ordered_json& entry, const char* name,
                       const std::string& where) {
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw AssetError(where + ": \"" + name + "\" is not a string");
    return it->get<std::string>();
}

std::optional<Groups> GroupsOf(const nlohmann::ordered_json& parsed);

// The asset as a list of groups in file order; throws AssetError when its shape is wrong.
std::optional<Groups> ParseGroups(std::string_view text) {
    auto parsed = engine::ParseJsonOrDiscarded<nlohmann::ordered_json>(text);
    if (parsed.is_discarded()) {
        // An empty asset reads as nothing at all; anything else that does not parse is broken.
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            return std::nullopt;
        throw AssetError("not valid JSON");
    }
    return GroupsOf(parsed);
}

// The groups of an asset already parsed.
std::optional<Groups> GroupsOf(const nlohmann::ordered_json& parsed) {
    if (parsed.is_null())
        return std::nullopt;
    if (!parsed.is_object())
        throw AssetError("expected an object of groups");
    Groups groups;
    for (auto g = parsed.begin(); g != parsed.end(); ++g) {
        if (!g->is_array())
            throw AssetError("group \"" + g.key() + "\" is not a list of entries");
        std::vector<TranslationDefinition> entries;
        for (size_t i = 0; i < g->size(); ++i) {
            const auto& e = (*g)[i];
            std::string where = g.key() + "[" + std::to_string(i) + "]";
            if (!e.is_object())
                throw AssetError(where + " is not an object");
            TranslationDefinition def;
            if (auto ids = e.find("Ids"); ids != e.end() && !ids->is_null())
                def.Ids = ReadMember(e, "Ids", where);
            def.En = ReadMember(e, "En", where);
            def.Pl = ReadMember(e, "Pl", where);
            entries.push_back(std::move(def));
        }
        groups.emplace_back(g.key(), std::move(entries));
    }
    return groups;
}

using WordList = std::map<std::string, const TranslationDefinition*, std::less<>>;

struct Placeholder {
    std::string_view whole;  // braces included
    std::string_view name;
};

// The first place at or after `from` where `find` finds something, for `from` that never goes
// back: a search is only repeated once `from` has passed its last answer, so all the searches
// together read the text once.
template <class Find>
class NextFrom {
public:
    explicit NextFrom(Find find) : _find(find) {}
    size_t operator()(size_t from) {
        if (!_searched || (_at != std::string_view::npos && _at < from)) {
            _at = _find(from);
            _searched = true;
        }
        return _at;
    }

private:
    Find _find;
    size_t _at = std::string_view::npos;
    bool _searched = false;
};

// The placeholders of `text`, left to right, each after the one before: two opening braces,
// the shortest name of at least one character without a line break, two closing braces. One
// pass over the text, however long a name or however many braces.
std::vector<Placeholder> FindPlaceholders(std::string_view text) {
    NextFrom nextClosing([text](size_t from) { return text.find("}}", from); });
    NextFrom nextLineBreak([text](size_t from) { return text.find_first_of("\r\n", from); });
    std::vector<Placeholder> found;
    size_t at = 0;
    while ((at = text.find("{{", at)) != std::string_view::npos) {
        const size_t name = at + 2;
        const size_t closing = nextClosing(name + 1);
        if (closing == std::string_view::npos)
            break;  // no later opening can be closed either
        const size_t lineBreak = nextLineBreak(name);
        if (lineBreak < closing) {
            // Every opening before the line break runs into it too.
            at = lineBreak + 1;
            continue;
        }
        found.push_back({text.substr(at, closing + 2 - at), text.substr(name, closing - name)});
        at = closing + 2;
    }
    return found;
}

std::string FinishedText(const TranslationDefinition& entry, Language language,
                         const WordList* words) {
    std::string text = entry.GetText(language);
    if (text.empty())
        return Translation::MissingWordTranslation;
    if (!words || words->empty())
        return text;
    const std::string original = text;
    // Every placeholder of the original text is replaced in turn in the text as it stands; a
    // repeated one went with the first.
    std::set<std::string_view> replaced;
    for (const Placeholder& placeholder : FindPlaceholders(original)) {
        if (!replaced.insert(placeholder.whole).second)
            continue;
        auto word = words->find(placeholder.name);
        std::string replacement = word == words->end() ? Translation::MissingWordTranslation
                                                       : word->second->GetText(language);
        ReplaceAll(text, std::string(placeholder.whole), replacement);
    }
    return text;
}

Table BuildTable(const Groups& groups, Language language) {
    const std::vector<TranslationDefinition>* dictionary = nullptr;
    for (const auto& [name, entries] : groups)
        if (name == Translation::WordDictionaryName)
            dictionary = &entries;

    std::optional<WordList> words;
    if (dictionary) {
        words.emplace();
        for (const TranslationDefinition& e : *dictionary) {
            if (!e.Ids)
                throw AssetError(std::string(Translation::WordDictionaryName) +
                                 " has an entry without \"Ids\"");
            if (!words->emplace(*e.Ids, &e).second)
                throw AssetError(std::string(Translation::WordDictionaryName) +
                                 " lists the word \"" + *e.Ids + "\" twice");
        }
    }

    Table table;
    for (const auto& [name, entries] : groups) {
        for (const TranslationDefinition& e : entries) {
            if (!e.Ids)
                throw AssetError("group \"" + name + "\" has an entry without \"Ids\"");
            std::string key = ToLowerInvariant(*e.Ids);
            if (table.count(key))
                throw AssetError("the key \"" + key + "\" is given twice");
            table.emplace(std::move(key), FinishedText(e, language, words ? &*words : nullptr));
        }
    }
    return table;
}

}  // namespace

namespace {

// A table built, or why none could be: nothing to say for an asset without groups, the
// reason for one that is broken.
struct Outcome {
    std::optional<Table> table;
    std::optional<std::string> reason;
};

// The table for `language` from the groups `read` gives.
template <class Read>
Outcome TableOf(Read&& read, Language language) {
    try {
        auto&& groups = read();
        if (!groups)
            return {};
        return {BuildTable(*groups, language), std::nullopt};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string(e.what())};
    }
}

// The table built into the current table; false (the table unchanged, the error logged) when
// there is none.
bool Apply(Outcome outcome) {
    if (outcome.table) {
        CurrentTable() = std::move(*outcome.table);
        return true;
    }
    // A broken asset keeps the texts that were there; the game goes on with them (or with
    // bracketed keys) instead of stalling its start-up.
    if (outcome.reason)
        engine::log::Error("Unable to deserialize the translation asset: {0}", *outcome.reason);
    else
        engine::log::Error("Unable to deserialize the translation asset");
    return false;
}

// The tables of the asset for every language it has texts in (any other language reads the
// English ones), made on the reading-ahead thread.
struct TablesBuiltAhead {
    Outcome en;
    Outcome pl;
};

}  // namespace

bool Translation::LoadFromText(std::string_view text, Language language) {
    return Apply(TableOf([&] { return ParseGroups(text); }, language));
}

bool Translation::LoadFromTree(const nlohmann::ordered_json& tree, Language language) {
    return Apply(TableOf([&] { return GroupsOf(tree); }, language));
}

engine::content::ReadAheadProduct Translation::BuildAhead(const nlohmann::ordered_json& tree,
                                                          const std::string&) {
    Outcome failed;
    std::optional<Groups> groups;
    try {
        groups = GroupsOf(tree);
    } catch (const std::exception& e) {
        failed.reason = e.what();
    }
    if (!groups)
        return engine::content::ReadAheadProduct::Of(TablesBuiltAhead{failed, failed});
    auto read = [&]() -> const std::optional<Groups>& { return groups; };
    return engine::content::ReadAheadProduct::Of(
        TablesBuiltAhead{TableOf(read, Language::En), TableOf(read, Language::Pl)});
}

engine::async::Task<> Translation::Load(const engine::content::AssetDatabase& assets,
                                        Language language) {
    // Built or read ahead with the start-up's content, when it was.
    const std::string file = assets.FileNameOf(TranslationAssetPath, ".json");
    engine::content::ReadAheadProduct built = assets.TakeBuiltAhead(file);
    if (auto* tables = built.As<TablesBuiltAhead>()) {
        Apply(std::move(language == Language::Pl ? tables->pl : tables->en));
        co_return;
    }
    if (std::optional<nlohmann::ordered_json> tree = assets.TakeReadAheadInOrder(file)) {
        LoadFromTree(*tree, language);
        co_return;
    }
    std::optional<std::string> text;
    try {
        text = assets.ReadText(TranslationAssetPath, ".json");
    } catch (const std::exception&) {
        text.reset();
    }
    if (!text) {
        engine::log::Error("Unable to load translation file as TextAsset");
        co_return;
    }
    LoadFromText(*text, language);
}

std::string Translation::Translate(std::string_view key) {
    if (key.empty())
        return UnknownTranslation;
    std::string lowered = ToLowerInvariant(key);
    const Table& table = CurrentTable();
    auto it = table.find(lowered);
    if (it == table.end())
        return "[" + lowered + "]";
    return it->second;
}

void Translation::Clear() {
    CurrentTable().clear();
}

}  // namespace Core::Localization

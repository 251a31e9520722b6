// Feeds arbitrary bytes to the JSON reader and to the JSON library's own parser: both must
// accept or refuse the same texts, in the same way, and read an accepted one into the same
// tree, in the double- and the single-precision tree types alike. Text nested deeper than the
// reader allows must be refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonParse.h"

namespace {

// The same types and values throughout, members in the same order. The reader limits the
// nesting, so walking the tree one call per level is safe.
template <class Json>
bool SameTree(const Json& a, const Json& b) {
    if (a.type() != b.type())
        return false;
    if (!a.is_object() && !a.is_array())
        return a == b;
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if ((a.is_object() && i.key() != j.key()) || !SameTree(*i, *j))
            return false;
    return true;
}

enum class Outcome { Parsed, ParseError, OutOfRange };

template <class Json, class Parse>
Outcome Run(Parse parse, Json& out) {
    try {
        out = parse();
    } catch (const typename Json::parse_error&) {
        return Outcome::ParseError;
    } catch (const typename Json::out_of_range&) {
        return Outcome::OutOfRange;
    }
    return Outcome::Parsed;
}

template <class Json>
void Compare(std::string_view text) {
    Json ours, library;
    Outcome read = Run<Json>([&] { return engine::ParseJson<Json>(text); }, ours);
    // Neither parser reads past a NUL byte: it ends the text or is an error.
    if (engine::FindExcessiveNesting(text.substr(0, text.find('\0'))) != std::string_view::npos) {
        // The library's parser would take it; the trees it builds are not to be walked.
        if (read == Outcome::Parsed)
            std::abort();
        return;
    }
    Outcome expected = Run<Json>([&] { return Json::parse(text); }, library);
    if (read != expected || (read == Outcome::Parsed && !SameTree(ours, library)))
        std::abort();
    if (engine::ParseJsonOrDiscarded<Json>(text).is_discarded() != (read != Outcome::Parsed))
        std::abort();
}

using SingleFloat = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                         std::int64_t, std::uint64_t, float>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Compare<nlohmann::json>(text);
    Compare<SingleFloat>(text);
    return 0;
}

#include "Core/Managers/GameState/JsonConverters/SaveMembers.h"

#include <stdexcept>
#include <unordered_map>

#include "Core/Managers/GameState/JsonConverters/SaveJson.h"
#include "engine/core/JsonParse.h"

namespace Core::Managers::GameState::JsonConverters {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether `token` is a number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view token) {
    size_t i = 0;
    const size_t n = token.size();
    auto digits = [&] {
        size_t from = i;
        while (i < n && IsDigit(token[i])) ++i;
        return i > from;
    };
    if (i < n && token[i] == '-')
        ++i;
    if (i < n && token[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < n && token[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < n && (token[i] == '+' || token[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

// The offset just past the string that opens at `at`.
size_t SkipString(std::string_view text, size_t at) {
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// `text` with every well-formed number outside strings written as a 0 padded with spaces to
// the same length: JSON exactly when `text` is JSON apart from the ranges of its numbers,
// with every other byte where it was.
std::string WithNumbersAsZero(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
        } else if (c == '-' || IsDigit(c)) {
            size_t end = i;
            while (end < text.size() &&
                   (IsDigit(text[end]) || text[end] == '-' || text[end] == '+' ||
                    text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
                ++end;
            if (IsJsonNumber(text.substr(i, end - i))) {
                out[i] = '0';
                for (size_t k = i + 1; k < end; ++k) out[k] = ' ';
            }
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// The offset just past the value that starts at `at`, in text known to be JSON.
size_t SkipValue(std::string_view text, size_t at) {
    if (text[at] == '"')
        return SkipString(text, at);
    if (text[at] != '[' && text[at] != '{') {
        while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' &&
               !IsSpace(text[at]))
            ++at;
        return at;
    }
    size_t depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// Parses the text as a whole for the parser's own complaint about it.
[[noreturn]] void FailAsTheParserDoes(std::string_view text) {
    (void)engine::ParseJson<SaveJson>(text);
    throw std::runtime_error("The saved game is not valid JSON");
}

}  // namespace

std::optional<std::vector<SaveMemberText>> SplitTopLevelMembers(std::string_view text) {
    if (engine::FindExcessiveNesting(text) != std::string_view::npos ||
        !SaveJson::accept(WithNumbersAsZero(text)))
        FailAsTheParserDoes(text);

    // From here on the text is known to be JSON, so the scan only has to find the edges.
    size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{')
        return std::nullopt;
    std::vector<SaveMemberText> members;
    std::unordered_map<std::string, size_t> places;
    at = SkipSpace(text, at + 1);
    while (text[at] != '}') {
        const size_t nameEnd = SkipString(text, at);
        std::string name = SaveJson::parse(text.substr(at, nameEnd - at)).get<std::string>();
        at = SkipSpace(text, SkipSpace(text, nameEnd) + 1);  // past the colon
        const size_t valueEnd = SkipValue(text, at);
        const std::string_view value = text.substr(at, valueEnd - at);
        if (auto known = places.find(name); known != places.end()) {
            members[known->second].value = value;
        } else {
            places.emplace(name, members.size());
            members.push_back({std::move(name), value});
        }
        at = SkipSpace(text, valueEnd);
        if (text[at] == ',')
            at = SkipSpace(text, at + 1);
    }
    return members;
}

}  // namespace Core::Managers::GameState::JsonConverters

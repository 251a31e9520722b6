#include "engine/input/NamedParameters.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"

namespace engine::input {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    if (EqualsIgnoreCase(s, "true"))
        return 1.0f;
    if (EqualsIgnoreCase(s, "false"))
        return 0.0f;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<float> NamedParameters::Get(std::string_view key) const {
    for (auto& [k, v] : values) {
        if (EqualsIgnoreCase(k, key))
            return v;
    }
    return std::nullopt;
}

std::optional<NamedParameters> NamedParameters::Parse(std::string_view text, std::string& error) {
    text = Trim(text);
    NamedParameters out;
    size_t open = text.find('(');
    out.name = std::string(Trim(text.substr(0, open)));
    if (out.name.empty()) {
        error = "\"" + std::string(text) + "\" has no name";
        return std::nullopt;
    }
    if (open == std::string_view::npos)
        return out;
    if (text.back() != ')') {
        error = "\"" + std::string(text) + "\" is missing ')'";
        return std::nullopt;
    }
    std::string_view inner = text.substr(open + 1, text.size() - open - 2);
    if (Trim(inner).empty())
        return out;
    size_t start = 0;
    while (start <= inner.size()) {
        size_t comma = inner.find(',', start);
        if (comma == std::string_view::npos)
            comma = inner.size();
        std::string_view entry = inner.substr(start, comma - start);
        size_t eq = entry.find('=');
        std::string_view key = Trim(entry.substr(0, eq));
        std::optional<float> value;
        if (eq != std::string_view::npos)
            value = ParseNumber(Trim(entry.substr(eq + 1)));
        if (key.empty() || !value) {
            error = "\"" + std::string(text) + "\" has a bad parameter \"" +
                    std::string(Trim(entry)) + "\"";
            return std::nullopt;
        }
        out.values.emplace_back(std::string(key), *value);
        start = comma + 1;
    }
    return out;
}

std::optional<std::vector<NamedParameters>> NamedParameters::ParseList(std::string_view text,
                                                                       std::string& error) {
    std::vector<NamedParameters> out;
    bool ok = true;
    ForEachListEntry(text, [&](std::string_view entry) {
        if (!ok || Trim(entry).empty())
            return;
        auto p = Parse(entry, error);
        if (p) {
            out.push_back(std::move(*p));
        } else {
            ok = false;
        }
    });
    if (!ok)
        return std::nullopt;
    return out;
}

}  // namespace engine::input

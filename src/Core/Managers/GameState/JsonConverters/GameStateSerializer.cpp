#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"

#include <cstdint>
#include <exception>

#include "Core/Managers/GameState/JsonConverters/SaveMembers.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace Core::Managers::GameState::JsonConverters {
namespace {

using engine::AppendUtf8;
using engine::kReplacementCharacter;

std::uint32_t Unit(std::string_view bytes, size_t pos, size_t width, bool bigEndian) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        auto byte = static_cast<std::uint8_t>(bytes[pos + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos + 2 <= bytes.size()) {
        std::uint32_t unit = Unit(bytes, pos, 2, bigEndian);
        pos += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && pos + 2 <= bytes.size()) {
            std::uint32_t low = Unit(bytes, pos, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                pos += 2;
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        AppendUtf8(out, unit);  // a lone surrogate comes out as U+FFFD
    }
    if (pos != bytes.size())
        AppendUtf8(out, kReplacementCharacter);
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    size_t pos = 0;
    for (; pos + 4 <= bytes.size(); pos += 4) {
        // Surrogates and values past U+10FFFF come out as U+FFFD.
        AppendUtf8(out, Unit(bytes, pos, 4, bigEndian));
    }
    if (pos != bytes.size())
        AppendUtf8(out, kReplacementCharacter);
    return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string GameStateSerializer::DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The four-byte marks first: the little-endian UTF-32 mark begins like the UTF-16 one.
    if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv))
        return FromUtf32(bytes.substr(4), false);
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv))
        return FromUtf32(bytes.substr(4), true);
    // Bytes that are not UTF-8 read as U+FFFD, as in any text reader, rather than making the
    // whole file unreadable.
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv))
        return engine::ValidUtf8(bytes.substr(3));
    if (StartsWith(bytes, "\xFF\xFE"sv))
        return FromUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF"sv))
        return FromUtf16(bytes.substr(2), true);
    return engine::ValidUtf8(bytes);
}

std::optional<GameStateData> GameStateSerializer::Deserialize(
    std::string_view bytes, const GameStateDataConverter& converter) {
    std::string text = DecodeText(bytes);
    if (IsBlank(text))
        return std::nullopt;
    try {
        // Split first, so that a member nobody reads is skipped whatever numbers it holds.
        auto members = SplitTopLevelMembers(text);
        if (members)
            return converter.ReadMembers(*members);
        return converter.ReadJson(engine::ParseJson<SaveJson>(text));
    } catch (const std::exception& e) {
        // Every reader error counts as handled: the caller sees no data and carries on.
        engine::log::Error(e.what());
    }
    return std::nullopt;
}

std::string GameStateSerializer::Serialize(const GameStateData& data) {
    SaveJson json = SaveJson::object();
    for (const auto& [key, record] : data) {
        if (record.HasValue())
            json[key] = record.ToJson();
    }
    // Strings come from the file or the build; a broken one is mended rather than failing a save.
    return json.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

}  // namespace Core::Managers::GameState::JsonConverters

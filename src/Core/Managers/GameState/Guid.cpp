/*
 * Makes, reads and writes 16-byte identifiers, two hexadecimal digits per byte in storage order.
 * Reading strips one pair of wrappers, picks the grouped or plain form by length alone, and fills
 * a local array that replaces the target only on success. The written form is one the reader
 * accepts, so an identifier survives a round trip.
 */
#include "Core/Managers/GameState/Guid.h"

#include <random>

#include "engine/core/HexDigit.h"

namespace Core::Managers::GameState {
namespace {

// Reads the 32 digits, with hyphens after the 8th, 12th, 16th and 20th when `grouped`.
bool ReadDigits(std::string_view text, bool grouped, std::array<std::uint8_t, 16>& bytes) {
    // No bounds check is made here, so the caller must pass exactly 36 characters when grouped and
    // 32 when not.
    size_t pos = 0;
    for (int digit = 0; digit < 32; ++digit) {
        if (grouped && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (text[pos++] != '-')
                return false;
        }
        int value = engine::HexDigitValue(text[pos++]);
        if (value < 0)
            return false;
        // The even digit sets the high half and clears the rest, then the odd one is OR-ed in:
        // "a7" gives 0xa0, then 0xa7.
        if (digit % 2 == 0) {
            bytes[digit / 2] = static_cast<std::uint8_t>(value << 4);
        } else {
            bytes[digit / 2] |= static_cast<std::uint8_t>(value);
        }
    }
    return pos == text.size();
}

}  // namespace

Guid Guid::NewGuid() {
    std::random_device entropy;
    Guid id;
    for (size_t i = 0; i < id._bytes.size(); i += 4) {
        std::uint32_t word = entropy();
        for (size_t j = 0; j < 4; ++j)
            id._bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // Mark the layout as random (version 4, RFC 4122 variant) like every generator does.
    id._bytes[6] = static_cast<std::uint8_t>((id._bytes[6] & 0x0f) | 0x40);
    id._bytes[8] = static_cast<std::uint8_t>((id._bytes[8] & 0x3f) | 0x80);
    return id;
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    // 38 is the 36 grouped characters plus the wrappers, so 32 plain digits in braces (34
    // characters) are refused.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                              (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    std::array<std::uint8_t, 16> bytes{};
    bool ok = false;
    if (text.size() == 36) {
        ok = ReadDigits(text, true, bytes);
    } else if (text.size() == 32) {
        ok = ReadDigits(text, false, bytes);
    }
    if (!ok)
        return false;
    out._bytes = bytes;
    return true;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < _bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kDigits[_bytes[i] >> 4];
        text += kDigits[_bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace Core::Managers::GameState

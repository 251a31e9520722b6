/*
 * Encodes code points as UTF-8 and repairs byte strings that may not be well formed. ValidUtf8
 * walks its input one sequence at a time, copying each complete sequence as it stands and calling
 * AppendUtf8 to write the replacement character for a broken one. Both only append to a string and
 * keep no state between calls.
 */
#include "engine/core/Utf8.h"

namespace engine {

void AppendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch: 0x20AC >> 12 is 2, giving E2, the middle six bits give 82 and
        // the low six give AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // How many continuation bytes the lead byte asks for, and the range the first of
        // them must lie in (narrower after E0, ED, F0 and F4, which would otherwise allow
        // overlong forms, surrogates or values past U+10FFFF).
        size_t needed = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        }
        // Starting one past the lead means a byte that cannot lead, which leaves needed at 0, is
        // still consumed, so the loop always advances.
        size_t end = i + 1;
        size_t found = 0;
        while (found < needed && end < size) {
            const auto next = static_cast<unsigned char>(bytes[end]);
            if (next < low || next > high)
                break;
            // Only the first continuation byte has a narrowed range; later ones may be anything
            // from 80 to BF.
            low = 0x80;
            high = 0xBF;
            ++found;
            ++end;
        }
        if (needed > 0 && found == needed)
            out.append(bytes.substr(i, end - i));
        else
            AppendUtf8(out, kReplacementCharacter);
        // The byte that broke a sequence is not skipped but read again as a lead: E2 82 41 gives
        // one U+FFFD for the first two bytes, then the letter A.
        i = end;
    }
    return out;
}

}  // namespace engine

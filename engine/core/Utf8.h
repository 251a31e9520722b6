#pragma once
// Writing Unicode code points as UTF-8, and reading bytes as UTF-8 text.
#include <string>
#include <string_view>

namespace engine {

/// The character written in place of one that cannot be encoded.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Appends `codePoint` to `out` as one to four bytes of UTF-8. A surrogate (U+D800..U+DFFF)
/// or a value above U+10FFFF is not a character and is written as U+FFFD instead.
void AppendUtf8(std::string& out, char32_t codePoint);

/// `bytes` as well-formed UTF-8, decoded the way text readers decode: each maximal part of an
/// ill-formed sequence (a stray continuation byte, a sequence cut short, an overlong form, an
/// encoded surrogate, a value past U+10FFFF) becomes one U+FFFD; well-formed text comes back
/// unchanged.
std::string ValidUtf8(std::string_view bytes);

}  // namespace engine

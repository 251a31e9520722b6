#pragma once
// Writing Unicode code points as UTF-8.
#include <string>

namespace engine {

/// The character written in place of one that cannot be encoded.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Appends `codePoint` to `out` as one to four bytes of UTF-8. A surrogate (U+D800..U+DFFF)
/// or a value above U+10FFFF is not a character and is written as U+FFFD instead.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine

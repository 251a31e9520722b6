#pragma once
// Reading the bytes of a file below the assets folder, for clips and the mixer asset.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::audio {

/// Files larger than this are refused rather than read into memory.
inline constexpr std::uintmax_t kMaxAssetFileBytes = 64u * 1024u * 1024u;

/// Reads `relativePath` (with '/' between folders) below `root` into `bytes`, as they are
/// stored. The path must stay inside `root`: empty, absolute and ".." paths are refused.
/// False with a one-line reason in `error` when the file is refused, missing, too large or
/// unreadable.
bool ReadAssetFile(const std::filesystem::path& root, std::string_view relativePath,
                   std::string& bytes, std::string& error);

}  // namespace engine::audio

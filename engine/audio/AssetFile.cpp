/*
 * Screens a relative path by its text alone, then reads the joined path through ReadWholeFile
 * under the size cap. Both output strings are cleared first, so a refused or failed read leaves
 * `bytes` empty.
 */
#include "engine/audio/AssetFile.h"

#include "engine/core/ReadWholeFile.h"

namespace engine::audio {

bool ReadAssetFile(const std::filesystem::path& root, std::string_view relativePath,
                   std::string& bytes, std::string& error) {
    bytes.clear();
    error.clear();
    std::filesystem::path relative(relativePath);
    // Tested before the join, because `root / relative` drops `root` altogether when the right
    // side is absolute.
    bool escapes = relativePath.empty() || relative.is_absolute() || relative.has_root_name();
    for (const auto& part : relative) {
        if (part == "..")
            escapes = true;
    }
    if (escapes) {
        error = "the path must name a file inside the assets folder";
        return false;
    }
    FileReadError failure;
    std::optional<std::string> read = ReadWholeFile(root / relative, failure, kMaxAssetFileBytes);
    if (!read) {
        error = failure.reason;
        return false;
    }
    bytes = std::move(*read);
    return true;
}

}  // namespace engine::audio

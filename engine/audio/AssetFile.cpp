#include "engine/audio/AssetFile.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace engine::audio {

bool ReadAssetFile(const std::filesystem::path& root, std::string_view relativePath,
                   std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.clear();
    error.clear();
    std::filesystem::path relative(relativePath);
    bool escapes = relativePath.empty() || relative.is_absolute() || relative.has_root_name();
    for (const auto& part : relative) {
        if (part == "..")
            escapes = true;
    }
    if (escapes) {
        error = "the path must name a file inside the assets folder";
        return false;
    }
    std::filesystem::path full = root / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) {
        error = "no such file";
        return false;
    }
    std::uintmax_t size = std::filesystem::file_size(full, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > kMaxAssetFileBytes) {
        error = fmt::format("the file is larger than {0} bytes", kMaxAssetFileBytes);
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    if (!in ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        bytes.clear();
        error = "the file could not be read";
        return false;
    }
    return true;
}

}  // namespace engine::audio

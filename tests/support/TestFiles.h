#pragma once
// Reading back what a test wrote or what the game ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/ReadWholeFile.h"

namespace test {

/// The file's bytes. A file that cannot be read fails the running test and reads as "".
inline std::string ReadFile(const std::filesystem::path& path) {
    engine::FileReadError error;
    std::optional<std::string> bytes = engine::ReadWholeFile(path, error);
    if (!bytes) {
        ADD_FAILURE() << path.string() << ": " << error.reason;
        return {};
    }
    return std::move(*bytes);
}

}  // namespace test

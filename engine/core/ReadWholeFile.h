#pragma once
// Reading a whole file into memory: the one place the engine and the game turn a path into
// bytes. Every failure comes back as a value; nothing throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Files larger than this are refused unless the caller allows more.
inline constexpr std::uintmax_t kWholeFileLimit = 64u * 1024u * 1024u;

/// Why a file could not be read. `Missing` is the one a caller may take for "not made yet";
/// the others mean something is there that must not be treated as absent.
enum class FileReadFailure { Missing, NotAFile, TooLarge, Unreadable };

struct FileReadError {
    FileReadFailure failure = FileReadFailure::Missing;
    /// A short reason without the path ("no such file", "a folder, not a file", ...), for the
    /// caller to put after the file's name.
    std::string reason;
};

/// The bytes of the file at `path`, exactly as stored (no newline translation). Empty files
/// read as an empty string. On failure returns nothing and fills `error`; a file larger
/// than `maxBytes`, or one that grows past it while being read, is refused.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadError& error,
                                         std::uintmax_t maxBytes = kWholeFileLimit);

}  // namespace engine

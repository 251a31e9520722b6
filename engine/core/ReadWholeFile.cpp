#include "engine/core/ReadWholeFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

std::nullopt_t Fail(FileReadError& error, FileReadFailure failure, std::string reason) {
    error.failure = failure;
    error.reason = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadError& error,
                                         std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return Fail(error, FileReadFailure::Missing, "no such file");
    if (ec)
        return Fail(error, FileReadFailure::Unreadable, "cannot be examined: " + ec.message());
    // A folder opens like a file on some systems and reads as nothing; a device or a pipe
    // may never end.
    if (status.type() == fs::file_type::directory)
        return Fail(error, FileReadFailure::NotAFile, "a folder, not a file");
    if (status.type() != fs::file_type::regular)
        return Fail(error, FileReadFailure::NotAFile, "not a regular file");
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return Fail(error, FileReadFailure::Unreadable, "cannot be examined: " + ec.message());
    auto tooLarge = [&] {
        return Fail(error, FileReadFailure::TooLarge,
                    fmt::format("larger than {0} bytes", maxBytes));
    };
    if (size > maxBytes)
        return tooLarge();

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        int code = errno;
        return Fail(error, FileReadFailure::Unreadable,
                    code ? fmt::format("cannot be opened: {0}", std::strerror(code))
                         : std::string("cannot be opened"));
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(size));
    // Read in pieces rather than trusting the size: the file may change under us.
    char chunk[64 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        auto got = static_cast<size_t>(in.gcount());
        if (bytes.size() + got > maxBytes)
            return tooLarge();
        bytes.append(chunk, got);
    }
    if (in.bad())
        return Fail(error, FileReadFailure::Unreadable, "cannot be read");
    return bytes;
}

}  // namespace engine

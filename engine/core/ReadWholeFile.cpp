#include "engine/core/ReadWholeFile.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::nullopt_t Fail(FileReadError& error, FileReadFailure failure, std::string reason) {
    error.failure = failure;
    error.reason = std::move(reason);
    return std::nullopt;
}

// Closes the file when the read ends, however it ends.
struct OpenFile {
    std::FILE* file;
    ~OpenFile() {
        if (file)
            std::fclose(file);
    }
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadError& error,
                                         std::uintmax_t maxBytes) {
    // One look at what stands there gives both its kind and its size.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            return Fail(error, FileReadFailure::Missing, "no such file");
        return Fail(error, FileReadFailure::Unreadable,
                    "cannot be examined: " + std::generic_category().message(code));
    }
    // A folder opens like a file on some systems and reads as nothing; a device or a pipe
    // may never end.
    if (S_ISDIR(info.st_mode))
        return Fail(error, FileReadFailure::NotAFile, "a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return Fail(error, FileReadFailure::NotAFile, "not a regular file");
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    auto tooLarge = [&] {
        return Fail(error, FileReadFailure::TooLarge,
                    fmt::format("larger than {0} bytes", maxBytes));
    };
    if (size > maxBytes)
        return tooLarge();

    errno = 0;
    OpenFile in{std::fopen(path.c_str(), "rb")};
    if (!in.file) {
        int code = errno;
        return Fail(error, FileReadFailure::Unreadable,
                    code ? fmt::format("cannot be opened: {0}", std::strerror(code))
                         : std::string("cannot be opened"));
    }
    // Unbuffered, the size seen is read into place in one go; whatever the file grew by since
    // is read on in pieces, so a file that changes under us is still read to its end.
    std::setvbuf(in.file, nullptr, _IONBF, 0);
    std::string bytes(static_cast<size_t>(size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in.file));
    char chunk[16 * 1024];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, in.file)) > 0;) {
        if (bytes.size() + got > maxBytes)
            return tooLarge();
        bytes.append(chunk, got);
    }
    if (std::ferror(in.file))
        return Fail(error, FileReadFailure::Unreadable, "cannot be read");
    return bytes;
}

}  // namespace engine

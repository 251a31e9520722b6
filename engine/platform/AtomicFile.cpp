#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include <fmt/format.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine::platform {
namespace {

std::string ErrnoText(int code) {
    return std::generic_category().message(code);
}

// New files are hidden beside their target and carry the writer's process id, so a later
// write can tell the leftovers of a dead process from a write still under way elsewhere.
std::string TempPrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + ".tmp-";
}

std::atomic<unsigned> g_tempCounter{0};
std::atomic<WriteFaults*> g_faults{nullptr};

// The injected fault for this step, or 0. A fault sets errno as the failing call would.
int InjectedFault(WriteStep step, const std::filesystem::path& target) {
    WriteFaults* faults = g_faults.load(std::memory_order_acquire);
    int code = faults ? faults->Before(step, target) : 0;
    if (code != 0)
        errno = code;
    return code;
}

// Opens a fresh new file next to the target; retries when a name is taken.
int CreateTempFile(const std::filesystem::path& path, const std::filesystem::path& folder,
                   const std::string& prefix, std::filesystem::path& tempPath) {
    if (InjectedFault(WriteStep::Create, path) != 0)
        return -1;
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = folder / fmt::format("{0}{1}-{2}", prefix, static_cast<long>(getpid()),
                                        g_tempCounter.fetch_add(1));
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(const std::filesystem::path& path, int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    if (int code = InjectedFault(WriteStep::Write, path); code != 0) {
        // Part of the bytes reach the disk before the failure, as when it fills up.
        [[maybe_unused]] ssize_t partial = ::write(fd, data, left / 2);
        errno = code;
        return false;
    }
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename durable. Some file systems cannot flush a folder; the new file is in
// place by then either way, so this is best effort.
void FlushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool ProcessIsGone(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes new files that a process killed mid-write left next to the target.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return;
    const long self = static_cast<long>(getpid());
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            return;
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        long pid = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        auto [end, parseError] = std::from_chars(first, last, pid);
        if (parseError != std::errc() || end == first || end == last || *end != '-')
            continue;
        if (pid == self || !ProcessIsGone(pid))
            continue;
        std::error_code removeError;
        std::filesystem::remove(it->path(), removeError);
    }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = TempPrefix(path);
    std::filesystem::path tempPath;

    int fd = CreateTempFile(path, folder, prefix, tempPath);
    if (fd < 0) {
        error = fmt::format("Could not create a new file for {0}: {1}", path.string(),
                            ErrnoText(errno));
        return false;
    }

    auto fail = [&](const char* step, int code) {
        ::unlink(tempPath.c_str());
        error = fmt::format("Could not {0} {1}: {2}", step, path.string(), ErrnoText(code));
        return false;
    };

    if (!WriteAll(path, fd, bytes)) {
        int code = errno;
        ::close(fd);
        return fail("write", code);
    }
    // Without this flush a power loss after the rename could leave an empty file behind.
    if (InjectedFault(WriteStep::Flush, path) != 0 || ::fsync(fd) != 0) {
        int code = errno;
        ::close(fd);
        return fail("flush", code);
    }
    if (InjectedFault(WriteStep::Close, path) != 0) {
        int code = errno;
        ::close(fd);
        return fail("close", code);
    }
    if (::close(fd) != 0)
        return fail("close", errno);
    if (InjectedFault(WriteStep::Rename, path) != 0 ||
        ::rename(tempPath.c_str(), path.c_str()) != 0)
        return fail("replace", errno);

    FlushFolder(folder);
    RemoveLeftovers(folder, prefix);
#if defined(__EMSCRIPTEN__)
    // In the browser the file system lives in memory; the page keeps what is to last in its
    // storage and writes it back now (storage.js next to the page).
    EM_ASM({
        if (Module['persistDataFolder'])
            Module['persistDataFolder']();
    });
#endif
    error.clear();
    return true;
}

void InjectWriteFaults(WriteFaults* faults) {
    g_faults.store(faults, std::memory_order_release);
}

}  // namespace engine::platform

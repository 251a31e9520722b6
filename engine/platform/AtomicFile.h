#pragma once
// Crash-safe replacement of a whole file, for the save file and the preference store.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::platform {

/// Replaces the file at `path` by `bytes` so that a crash or power loss at any moment leaves
/// either the previous file or the new one, each whole, under that name.
///
/// The bytes go to a new file in the same folder, which is flushed to disk and then renamed
/// over `path`; the folder is flushed last so that the rename itself is durable. Returns true
/// once the new bytes are in place. On failure (folder missing, access denied, disk full, any
/// input/output error, `path` naming a folder) returns false with a one-line reason in
/// `error`; the previous file is left as it was and the half-written new file is removed.
/// New files left behind by a process that died mid-write are removed by the next write of
/// the same path. Blocks until done; call from one thread per path at a time.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

/// The steps of a crash-safe write, in their order.
enum class WriteStep { Create, Write, Flush, Close, Rename };

/// Faults made to happen inside crash-safe writes, so that tests can see every writer of the
/// game meet a full disk, a denied folder or a failing device.
class WriteFaults {
public:
    virtual ~WriteFaults() = default;
    /// Asked before each step of every write of `target`. An error number makes the step fail
    /// with it as the system would have: a failed write step first puts part of the bytes on
    /// disk, as a disk that fills up part-way does. 0 lets the step run. It may also end the
    /// process, to stand for a crash at that moment.
    virtual int Before(WriteStep step, const std::filesystem::path& target) = 0;
};

/// Puts `faults` into every crash-safe write from now on; null takes them out again. The
/// caller keeps them alive meanwhile and changes them only while no write is under way.
void InjectWriteFaults(WriteFaults* faults);

}  // namespace engine::platform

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

}  // namespace engine::platform

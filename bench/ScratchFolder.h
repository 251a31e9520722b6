#pragma once
// A fresh, empty folder under the system's temporary folder for a benchmark's files (the data
// folder of a run, a save file), removed with everything in it when the object goes.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        _path = std::filesystem::temp_directory_path() /
                ("siege-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace bench

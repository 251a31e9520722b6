#pragma once
// A scratch copy of the game's assets folder for the content fuzz targets: every entry links
// to the real one, except that one folder is a real folder (its entries linked in turn), so
// that a fuzzed file can sit in it beside the shipped ones and name them. It lives in memory
// where the system offers it and goes when the process ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/BuildInfo.h"

namespace fuzz {

class AssetMirror {
public:
    /// Mirrors the assets folder with `folder` ("Templates", "Data") made writable.
    AssetMirror(const std::string& targetName, const std::string& folder) : _folder(folder) {
        namespace fs = std::filesystem;
        const fs::path assets = engine::build::kAssetsDir;
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        _root = base / ("siege-" + targetName + "-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root / folder);
        for (const auto& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() == folder)
                continue;
            fs::create_symlink(entry.path(), _root / entry.path().filename());
        }
        if (fs::is_directory(assets / folder))
            for (const auto& entry : fs::directory_iterator(assets / folder))
                fs::create_symlink(entry.path(), _root / folder / entry.path().filename());
        static fs::path removeAtExit;
        removeAtExit = _root;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(removeAtExit, ignored);
        });
    }

    const std::filesystem::path& root() const { return _root; }

    /// Writes the input as `<folder>/<name>.json` and answers its asset path.
    std::string Put(const std::string& name, const char* data, std::size_t size) const {
        std::ofstream out(_root / _folder / (name + ".json"), std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        return _folder + "/" + name;
    }

private:
    std::string _folder;
    std::filesystem::path _root;
};

}  // namespace fuzz

// Feeds arbitrary bytes to the preference store as its file: reading it must never crash,
// every typed read must answer, and a change written back must read back with what was
// there before.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::PreferenceStore;

fs::path scratchFolder;

// A folder of this process's own, in memory where the system offers it, so each input's
// write and rename cost next to nothing; it goes when the process ends.
fs::path ScratchFile() {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    scratchFolder = base / ("siege-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(scratchFolder);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(scratchFolder, ignored);
    });
    return scratchFolder / "prefs.json";
}

struct Read {
    int language;
    float volume;
    std::string name;
    bool operator==(const Read&) const = default;
};

Read ReadBack(const PreferenceStore& prefs) {
    return {prefs.GetInt("CurrentLanguage"), prefs.GetFloat("SoundEffectsVolume", 0.5f),
            prefs.GetString("Name")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::log::SetEnabled(false), true);
    (void)quiet;
    static const fs::path file = ScratchFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PreferenceStore prefs(file);
    const Read before = ReadBack(prefs);
    prefs.SetFloat("BackgroundMusicVolume", 0.25f);
    if (!prefs.Save())
        std::abort();  // a scratch folder always takes the write
    PreferenceStore again(file);
    if (again.GetFloat("BackgroundMusicVolume") != 0.25f || !(ReadBack(again) == before))
        std::abort();
    return 0;
}

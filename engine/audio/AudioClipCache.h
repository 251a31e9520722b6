#pragma once
// Clips loaded once by their path below the assets folder and shared afterwards.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

/// Loads WAV clips by path relative to the assets folder ("Audio/Shot.wav", or "Audio/Shot":
/// a path without an extension gets ".wav") and keeps them for the run. Main thread only.
class AudioClipCache {
public:
    /// Clips are converted to `sampleRate`, the mixing rate of the engine's backend.
    AudioClipCache(std::filesystem::path assetsRoot, int sampleRate);

    /// The clip at `relativePath`, loaded on first use. On a missing, refused or malformed file
    /// logs the error "Audio clip {path} could not be loaded: {reason}" once and returns null
    /// (then and on every later call for that path).
    std::shared_ptr<const AudioClip> Load(std::string_view relativePath);
    /// Forgets every clip; sources that hold one keep it until they let go.
    void Clear() { _clips.clear(); }
    /// The number of paths tried so far, loaded or failed.
    size_t Count() const { return _clips.size(); }
    /// The folder paths are relative to.
    const std::filesystem::path& AssetsRoot() const { return _root; }

private:
    std::filesystem::path _root;
    int _sampleRate;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

}  // namespace engine::audio

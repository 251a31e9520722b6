/*
 * Turns a path into a shared clip: the normalised path is looked up first, and on a miss the file
 * is read, decoded at the cache's sample rate and stored. A null result is stored like a clip, so
 * one map lookup answers for both outcomes.
 */
#include "engine/audio/AudioClipCache.h"

#include <span>

#include "engine/audio/AssetFile.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace engine::audio {

AudioClipCache::AudioClipCache(std::filesystem::path assetsRoot, int sampleRate)
    : _root(std::move(assetsRoot)), _sampleRate(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClipCache::Load(std::string_view relativePath) {
    std::string path(relativePath);
    // Done before the lookup, so "Audio/Shot" and "Audio/Shot.wav" share one entry.
    if (!path.empty() && std::filesystem::path(path).extension().empty())
        path += ".wav";
    if (auto it = _clips.find(path); it != _clips.end())
        return it->second;

    std::string bytes;
    std::string error;
    std::shared_ptr<const AudioClip> clip;
    if (ReadAssetFile(_root, path, bytes, error)) {
        std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
        clip =
            WavReader::Read(data, std::filesystem::path(path).stem().string(), _sampleRate, error);
    }
    // `error` comes from whichever step failed, the read or the decoding.
    if (!clip)
        log::Error("Audio clip {0} could not be loaded: {1}", path, error);
    // Failures are remembered too, so a broken file is reported once, not every time it plays.
    _clips.emplace(path, clip);
    return clip;
}

}  // namespace engine::audio

/*
 * Connects the sources to the output backend, which pulls sound through Render or moves playback
 * on silently through Advance. Changes to the source list and the mixer are made under the
 * backend's lock, because the mixing side walks the same objects. A new mixer is built completely
 * before it replaces the current one.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

#include "engine/audio/AssetFile.h"
#include "engine/audio/AudioDeviceLock.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

std::unique_ptr<IAudioBackend> Started(std::unique_ptr<IAudioBackend> backend,
                                       IAudioStream& stream) {
    assert(backend);
    std::string error;
    if (backend->Start(stream, error))
        return backend;
    log::Warning("Audio output {0} unavailable, playing silently: {1}", backend->Name(), error);
    auto silent = std::make_unique<SilentAudioBackend>(backend->SampleRate());
    silent->Start(stream, error);
    return silent;
}

}  // namespace

// Members initialise in declaration order, so `_backend` is set by the time `_clips` asks it for
// its rate.
AudioEngine::AudioEngine(std::unique_ptr<IAudioBackend> backend, std::filesystem::path assetsRoot)
    : _backend(std::move(backend)),
      _mixer(std::make_unique<AudioMixer>("Mixer")),
      _clips(std::move(assetsRoot), _backend->SampleRate()) {
    // Started only now: a device may call back at once, and everything it mixes must exist.
    _backend = Started(std::move(_backend), *this);
}

// Members are destroyed in reverse order, sources first and the backend last, so a running output
// would otherwise still pull from freed sources.
AudioEngine::~AudioEngine() {
    _backend->Stop();
}

std::unique_ptr<IAudioBackend> AudioEngine::CreateBackend(bool headless) {
    if (headless)
        return std::make_unique<SilentAudioBackend>(kSampleRate);
    return std::make_unique<SdlAudioBackend>(kSampleRate);
}

void AudioEngine::Update(float unscaledSeconds) {
    // Playback moves on first, so one-shots that end in this step can be dropped in the same call.
    _backend->Update(unscaledSeconds);
    AudioDeviceLock lock(*_backend);
    for (auto& source : _sources) source->DropFinishedOneShots();
}

bool AudioEngine::LoadMixer(std::string_view relativePath) {
    std::string text;
    std::string error;
    std::unique_ptr<AudioMixer> mixer;
    if (ReadAssetFile(_clips.AssetsRoot(), relativePath, text, error))
        mixer = AudioMixer::FromJson(text, relativePath, error);
    if (!mixer) {
        log::Error("Audio mixer {0} could not be loaded: {1}", relativePath, error);
        return false;
    }
    SetMixer(std::move(mixer));
    return true;
}

void AudioEngine::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer)
        return;
    AudioDeviceLock lock(*_backend);
    for (auto& source : _sources) {
        // The path is read from the old group, which is still alive here. FindGroup returns null
        // when the new mixer lacks that path, leaving the source unrouted.
        if (source->_output)
            source->_output = mixer->FindGroup(source->_output->Path());
    }
    // The old mixer dies under the lock, so the audio thread never sees a freed group.
    _mixer = std::move(mixer);
}

AudioSource* AudioEngine::CreateSource() {
    std::unique_ptr<AudioSource> source(new AudioSource(*_backend));
    AudioSource* raw = source.get();
    AudioDeviceLock lock(*_backend);
    // Growing the vector may move its storage, which must not happen while Render iterates over
    // it.
    _sources.push_back(std::move(source));
    return raw;
}

void AudioEngine::DestroySource(AudioSource* source) {
    if (!source)
        return;
    AudioDeviceLock lock(*_backend);
    // Only addresses are compared, so a foreign pointer is never dereferenced.
    auto it = std::find_if(_sources.begin(), _sources.end(),
                           [&](const auto& s) { return s.get() == source; });
    if (it != _sources.end())
        _sources.erase(it);
}

// Fills `frames` interleaved stereo frames, so 512 frames are 1024 floats. It must not use
// `_backend`, which is null while the constructor has handed it to Started and a device may
// already be calling back.
void AudioEngine::Render(float* out, int frames) {
    std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    for (auto& source : _sources) source->Mix(out, frames);
    // Many loud sources at once may sum past full scale; clip rather than wrap.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioEngine::Advance(std::int64_t frames) {
    for (auto& source : _sources) source->Skip(frames);
}

}  // namespace engine::audio

#pragma once
// The game's sound: one output backend, the mixer, the clip cache and every audio source.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/IAudioStream.h"

namespace engine::audio {

/// Owns the output, the mixer, the clips and the sources, and mixes every playing source into
/// the output. Lives for the whole run on the main thread; the frame loop calls Update once per
/// frame. Sources made here stay valid until DestroySource or the engine's end.
class AudioEngine final : private IAudioStream {
public:
    /// The mixing rate of the outputs made by CreateBackend.
    static constexpr int kSampleRate = 48000;

    /// Starts `backend`; if it cannot open its output, logs the warning
    /// "Audio output {name} unavailable, playing silently: {reason}" and runs on a silent
    /// backend instead. Clip and mixer paths are relative to `assetsRoot`. Until a mixer asset
    /// is loaded the mixer is "Mixer" with only its "Master" group.
    AudioEngine(std::unique_ptr<IAudioBackend> backend, std::filesystem::path assetsRoot);
    /// Stops the output before the sources, clips and mixer go away.
    ~AudioEngine() override;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// The output for a run: silent when `headless` (no sound device), SDL's device otherwise.
    static std::unique_ptr<IAudioBackend> CreateBackend(bool headless);

    /// Called once per frame by the frame loop with the frame's unscaled seconds: a silent
    /// output moves playback on by that much; finished one-shots are tidied away.
    void Update(float unscaledSeconds);

    /// The output in use (the silent one after a failed start).
    IAudioBackend& Backend() { return *_backend; }
    /// Frames per second of the mix.
    int SampleRate() const { return _backend->SampleRate(); }

    /// The current mixer. Its groups stay valid until the mixer is replaced.
    AudioMixer& Mixer() { return *_mixer; }
    /// Loads a mixer asset (JSON) by path relative to the assets folder and makes it current.
    /// On failure logs the error "Audio mixer {path} could not be loaded: {reason}", keeps the
    /// current mixer and returns false.
    bool LoadMixer(std::string_view relativePath);
    /// Makes `mixer` current. Sources routed to a group of the old mixer move to the group with
    /// the same path in the new one, or play unrouted when it has none.
    void SetMixer(std::unique_ptr<AudioMixer> mixer);

    /// The clips, loaded by path relative to the assets folder.
    AudioClipCache& Clips() { return _clips; }

    /// A new stopped source with no clip, full volume and no output group.
    AudioSource* CreateSource();
    /// Stops and frees `source`; the pointer is dangling afterwards. Null or foreign pointers
    /// are ignored.
    void DestroySource(AudioSource* source);
    /// The number of live sources.
    size_t SourceCount() const { return _sources.size(); }

private:
    void Render(float* out, int frames) override;
    void Advance(std::int64_t frames) override;

    std::unique_ptr<IAudioBackend> _backend;
    std::unique_ptr<AudioMixer> _mixer;
    AudioClipCache _clips;
    std::vector<std::unique_ptr<AudioSource>> _sources;
};

}  // namespace engine::audio

#pragma once
// A player of clips: one main voice (play, delayed play, loop) plus overlapping one-shots.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"

namespace engine::audio {

/// Plays a clip into a mixer group. Made and owned by the AudioEngine (CreateSource /
/// DestroySource) and used on the main thread; every call that touches what the mixing reads
/// takes the backend's lock. The output gain is the source's volume times the group's
/// effective gain; changes are ramped over one mixing block so they do not click.
class AudioSource {
public:
    /// At most this many one-shots overlap on one source; a further one replaces the oldest.
    static constexpr int kMaxOneShots = 16;

    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// The clip Play and PlayDelayed use. Changing it stops the main voice (one-shots go on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    /// The source's own volume, clamped to [0, 1]; NaN is ignored. Applies at once, also to
    /// sound already playing.
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    /// Whether the main voice starts over at the end of its clip. One-shots never loop.
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }

    /// The mixer group the sound goes through; null plays straight to the output.
    void SetOutputGroup(AudioMixerGroup* group);
    AudioMixerGroup* OutputGroup() const { return _output; }

    /// Starts the clip from its beginning, restarting it if it already plays. Does nothing
    /// without a clip.
    void Play();
    /// As Play, but the sound starts after `seconds` of playback time (negative counts as 0).
    /// The source counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// Plays `clip` (the source's own clip when null) once, on top of whatever the source plays,
    /// at `volumeScale` (clamped to [0, 1]) times the source's gain. Stop ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip = nullptr, float volumeScale = 1.0f);
    /// Ends the main voice and every one-shot at once.
    void Stop();

    /// True while the main voice plays or waits out its delay, or any one-shot plays.
    bool IsPlaying() const;
    /// Length in seconds of the source's clip; 0 without one.
    float ClipLength() const;
    /// Seconds into the clip of the main voice; 0 when it is stopped or still waiting.
    float Time() const;

private:
    friend class AudioEngine;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::int64_t delay = 0;
        std::int64_t position = 0;
        float volumeScale = 1.0f;
        bool active = false;
    };

    explicit AudioSource(IAudioBackend& backend);

    // Audio thread, lock held: add this source into `out`, or only move time on.
    void Mix(float* out, int frames);
    void Skip(std::int64_t frames);
    // Main thread, lock held: frees finished one-shots (never on the audio thread).
    void DropFinishedOneShots();

    float TargetGain() const;
    void StartMain(std::int64_t delayFrames);
    static void MixVoice(Voice& voice, bool loop, float* out, int frames, float fromGain,
                         float toGain);
    static void SkipVoice(Voice& voice, bool loop, std::int64_t frames);

    IAudioBackend& _backend;
    int _sampleRate;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    AudioMixerGroup* _output = nullptr;
    Voice _main;
    std::vector<Voice> _oneShots;
    // Gain at the end of the last mixed block; negative when nothing was audible.
    float _lastGain = -1.0f;
};

}  // namespace engine::audio

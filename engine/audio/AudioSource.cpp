/*
 * Mixes one source's sound into a stereo float buffer, or moves its time on without sound. The
 * play calls fill in Voice records, which Mix and Skip use up: a voice counts down its delay, then
 * advances its position, then turns inactive. Those records and the gain settings are shared with
 * the mixing, so the setters and play calls take the backend's lock, while Mix and Skip expect it
 * held already.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDeviceLock.h"

namespace engine::audio {
namespace {

// Comparisons with NaN are false, so std::clamp cannot bring it into range; it is caught first.
float Clamp01OrKeep(float value, float previous) {
    return std::isnan(value) ? previous : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

AudioSource::AudioSource(IAudioBackend& backend)
    : _backend(backend), _sampleRate(backend.SampleRate()) {
    // PlayOneShot keeps the list within this size, so its push_back does not reallocate.
    _oneShots.reserve(kMaxOneShots);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    AudioDeviceLock lock(_backend);
    // Setting the same clip again must not cut off the main voice.
    if (clip == _clip)
        return;
    _clip = std::move(clip);
    _main = Voice{};
}

void AudioSource::SetVolume(float volume) {
    AudioDeviceLock lock(_backend);
    _volume = Clamp01OrKeep(volume, _volume);
}

void AudioSource::SetLoop(bool loop) {
    AudioDeviceLock lock(_backend);
    _loop = loop;
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    AudioDeviceLock lock(_backend);
    _output = group;
}

void AudioSource::StartMain(std::int64_t delayFrames) {
    if (!_clip)
        return;
    AudioDeviceLock lock(_backend);
    // Replacing the whole Voice clears any position and delay left from an earlier play.
    _main = Voice{_clip, delayFrames, 0, 1.0f, true};
}

void AudioSource::Play() {
    StartMain(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // NaN, infinite and negative times give 0 frames; 0.5 s at 48000 frames per second gives
    // 24000.
    double frames =
        std::isfinite(seconds) && seconds > 0 ? std::round(double(seconds) * _sampleRate) : 0.0;
    // A day of delay is as good as forever and keeps the frame count far from overflow.
    StartMain(static_cast<std::int64_t>(std::min(frames, 86400.0 * _sampleRate)));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip)
        clip = _clip;
    if (!clip)
        return;
    AudioDeviceLock lock(_backend);
    // Finished voices go first, or they would count towards the limit and push out one that still
    // sounds.
    DropFinishedOneShots();
    if (_oneShots.size() >= static_cast<size_t>(kMaxOneShots))
        _oneShots.erase(_oneShots.begin());
    _oneShots.push_back(Voice{std::move(clip), 0, 0, Clamp01OrKeep(volumeScale, 1.0f), true});
}

void AudioSource::Stop() {
    AudioDeviceLock lock(_backend);
    _main.active = false;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    AudioDeviceLock lock(_backend);
    if (_main.active)
        return true;
    // Finished one-shots stay listed until the next PlayOneShot or Stop, so the flag decides, not
    // the size.
    return std::any_of(_oneShots.begin(), _oneShots.end(), [](const Voice& v) { return v.active; });
}

float AudioSource::ClipLength() const {
    return _clip ? _clip->Length() : 0.0f;
}

float AudioSource::Time() const {
    AudioDeviceLock lock(_backend);
    if (!_main.active || _main.delay > 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(_main.position) / _sampleRate);
}

float AudioSource::TargetGain() const {
    return _volume * (_output ? _output->EffectiveGain() : 1.0f);
}

void AudioSource::Mix(float* out, int frames) {
    bool audible = _main.active || std::any_of(_oneShots.begin(), _oneShots.end(),
                                               [](const Voice& v) { return v.active; });
    if (!audible) {
        // Forgets the gain, so the next sound starts at its target instead of ramping from an old
        // value.
        _lastGain = -1.0f;
        return;
    }
    float target = TargetGain();
    float from = _lastGain < 0 ? target : _lastGain;
    MixVoice(_main, _loop, out, frames, from, target);
    for (Voice& v : _oneShots) MixVoice(v, false, out, frames, from, target);
    _lastGain = target;
}

void AudioSource::Skip(std::int64_t frames) {
    SkipVoice(_main, _loop, frames);
    for (Voice& v : _oneShots) SkipVoice(v, false, frames);
    _lastGain = TargetGain();
}

void AudioSource::DropFinishedOneShots() {
    std::erase_if(_oneShots, [](const Voice& v) { return !v.active; });
}

void AudioSource::MixVoice(Voice& voice, bool loop, float* out, int frames, float fromGain,
                           float toGain) {
    if (!voice.active)
        return;
    const std::int64_t clipFrames = voice.clip->FrameCount();
    const float* samples = voice.clip->Samples().data();
    const float step = (toGain - fromGain) / static_cast<float>(frames);
    int done = 0;
    if (voice.delay > 0) {
        // A delay can end inside the block: with 300 of 1024 frames left to wait, mixing starts at
        // frame 300.
        std::int64_t wait = std::min<std::int64_t>(voice.delay, frames);
        voice.delay -= wait;
        done = static_cast<int>(wait);
    }
    while (true) {
        // Tested before the block is known to be full, so a clip ending exactly with the block
        // turns inactive now, not a block later.
        if (voice.position >= clipFrames) {
            // An empty looping clip would never fill the block and would spin here forever, so it
            // ends instead.
            if (!loop || clipFrames == 0) {
                voice.active = false;
                return;
            }
            voice.position = 0;
        }
        if (done >= frames)
            return;
        int n =
            static_cast<int>(std::min<std::int64_t>(frames - done, clipFrames - voice.position));
        const float* in = samples + voice.position * 2;
        float* dst = out + static_cast<std::ptrdiff_t>(done) * 2;
        for (int i = 0; i < n; ++i) {
            // The ramp follows the place in the block, so a voice that starts late or wraps stays
            // on it. The + 1 lands the last frame on toGain: from 1 to 0.5 over 1024 frames, frame
            // 1023 gets 0.5.
            float gain = (fromGain + step * static_cast<float>(done + i + 1)) * voice.volumeScale;
            dst[i * 2] += in[i * 2] * gain;
            dst[i * 2 + 1] += in[i * 2 + 1] * gain;
        }
        voice.position += n;
        done += n;
    }
}

void AudioSource::SkipVoice(Voice& voice, bool loop, std::int64_t frames) {
    if (!voice.active)
        return;
    if (voice.delay > 0) {
        std::int64_t wait = std::min(voice.delay, frames);
        voice.delay -= wait;
        frames -= wait;
        if (frames == 0)
            return;
    }
    const std::int64_t clipFrames = voice.clip->FrameCount();
    if (loop && clipFrames > 0) {
        // Wraps any number of loops in one step: position 900 plus 2300 frames in a 1000-frame
        // clip gives 200.
        voice.position = (voice.position + frames) % clipFrames;
        return;
    }
    voice.position += frames;
    if (voice.position >= clipFrames)
        voice.active = false;
}

}  // namespace engine::audio

/*
 * Drives one engine audio source through repeated uses: setup chooses the routing, clip and
 * volume, a start method plays it, and OnFinishedPlaying reports the end. That event comes either
 * from a release timer computed from the clip's length or from Stop, which a completed fade-out
 * also calls. The timer and the fade are two separate tween handles, each cancelled before it is
 * replaced. SetupInfo and SetupClip must come before a start, because the timer and the fade-in
 * read the clip length, loop flag and volume already set.
 */
#include "Core/Managers/Audio/PooledAudioSource.h"

#include <stdexcept>

#include "Core/Managers/Audio/AudioMixerExtensions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Core::Managers::Audio {

void PooledAudioSource::Construct(engine::audio::AudioEngine& audioEngine) {
    _audioEngine = &audioEngine;
}

// Creates the source on first need, so setup calls also work before OnCreate has run. Construct
// must come first, or this throws.
engine::audio::AudioSource& PooledAudioSource::EnsureSource() {
    if (!_source) {
        if (!_audioEngine)
            throw std::logic_error("PooledAudioSource was given no audio engine");
        _source = _audioEngine->CreateSource();
    }
    return *_source;
}

engine::tween::TweenManager& PooledAudioSource::Tweens() {
    return engine::tween::TweenManager::Of(runtime());
}

void PooledAudioSource::OnCreate() {
    EnsureSource();
}

void PooledAudioSource::OnDisable() {
    // Back in the pool: nothing left over from this use may reach the next one.
    CancelReleaseTimer();
    KillFade();
}

void PooledAudioSource::OnDestroy() {
    CancelReleaseTimer();
    KillFade();
    if (_source && _audioEngine)
        _audioEngine->DestroySource(_source);
    _source = nullptr;
}

bool PooledAudioSource::HasPendingRelease() const {
    return _releaseTimer.IsActive();
}

void PooledAudioSource::SetupInfo(AudioGroup group, std::string clipName) {
    _targetGroup = group;
    _clipName = std::move(clipName);
    EnsureSource().SetOutputGroup(
        AudioMixerExtensions::FindMatchingMixerGroup(_audioEngine->Mixer(), group));
}

void PooledAudioSource::SetupClip(std::shared_ptr<const engine::audio::AudioClip> clip,
                                  float volume, bool loop) {
    engine::audio::AudioSource& source = EnsureSource();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetLoop(loop);
}

// Keeps at most one timer pending. A 3 second clip with an extra delay of 0.5 finishes 3.5 seconds
// after this call.
void PooledAudioSource::SetupOnFinishedCallback(float extraDelay) {
    CancelReleaseTimer();
    float seconds = EnsureSource().ClipLength() + extraDelay;
    _releaseTimer = Tweens().DelayedCall(
        seconds,
        [this]() {
            // Cleared before the event, since a listener may start the source again and clearing
            // afterwards would lose the new timer's handle.
            _releaseTimer = {};
            OnFinishedPlaying.Invoke(*this);
        },
        true, &gameObject());
}

void PooledAudioSource::CancelReleaseTimer() {
    if (_releaseTimer.IsActive())
        _releaseTimer.Kill();
    _releaseTimer = {};
}

void PooledAudioSource::KillFade() {
    if (_fade.IsActive())
        _fade.Kill();
    _fade = {};
}

void PooledAudioSource::Play() {
    engine::audio::AudioSource& source = EnsureSource();
    // A looping clip has no natural end, so it gets no timer and plays until Stop or a fade-out
    // ends it.
    if (!source.Loop())
        SetupOnFinishedCallback(0);
    source.Play();
}

void PooledAudioSource::PlayOneShot() {
    engine::audio::AudioSource& source = EnsureSource();
    SetupOnFinishedCallback(0);
    source.PlayOneShot();
}

void PooledAudioSource::PlayDelayed(float delay) {
    engine::audio::AudioSource& source = EnsureSource();
    SetupOnFinishedCallback(delay);
    source.PlayDelayed(delay);
}

void PooledAudioSource::FadeIn(float fadeInTime) {
    engine::audio::AudioSource& source = EnsureSource();
    if (!source.Loop())
        SetupOnFinishedCallback(0);
    // Read before the volume is zeroed; otherwise the fade would run from 0 to 0.
    float target = source.Volume();
    source.SetVolume(0);
    source.Play();
    KillFade();
    _fade = Tweens().To(
        &gameObject(), this, [this]() { return _source ? _source->Volume() : 0.0f; },
        [this](float v) {
            if (_source)
                _source->SetVolume(v);
        },
        target, fadeInTime);
}

void PooledAudioSource::FadeOut(float fadeOutTime) {
    // Without this, the clip's natural end could raise OnFinishedPlaying in the middle of the
    // fade.
    CancelReleaseTimer();
    KillFade();
    _fade = Tweens().To(
        &gameObject(), this, [this]() { return _source ? _source->Volume() : 0.0f; },
        [this](float v) {
            if (_source)
                _source->SetVolume(v);
        },
        0.0f, fadeOutTime);
    _fade.OnComplete([this]() {
        // Dropped first so that KillFade inside Stop does not act on the tween whose completion is
        // still running.
        _fade = {};
        Stop();
    });
}

void PooledAudioSource::Stop() {
    engine::audio::AudioSource& source = EnsureSource();
    source.Stop();
    source.SetOutputGroup(nullptr);
    CancelReleaseTimer();
    // A fade still running would carry on into the source's next use.
    KillFade();
    // Raised last, so listeners receive a source that is already stopped, unrouted and without a
    // timer or fade.
    OnFinishedPlaying.Invoke(*this);
}

}  // namespace Core::Managers::Audio

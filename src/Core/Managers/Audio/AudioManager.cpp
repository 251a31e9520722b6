/*
 * Plays clips on pooled sources and keeps the mixer's group volumes in step with the game
 * settings. PlayClip takes a clone from the pool, lists its source as active and subscribes to its
 * finish; the finish handler undoes all three. The stop methods pick sources from the active list
 * and leave that clean-up to the finish handler. Volumes are applied on the first frame, when the
 * settings load and when a volume signal arrives.
 */
#include "Core/Managers/Audio/AudioManager.h"

#include <algorithm>

#include "Core/Managers/Audio/AudioMixerExtensions.h"
#include "Core/Managers/Audio/PooledAudioSource.h"
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/Pooling/ObjectPoolManager.h"
#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

namespace Core::Managers::Audio {

using Signals::BackgroundMusicVolumeChangedSignal;
using Signals::SoundEffectsVolumeChangedSignal;

namespace {
// The time handed to FadeOut when a group is stopped without `immediately`.
constexpr float kGroupFadeOutTime = 0.5f;
}

void AudioManager::Construct(Pooling::ObjectPoolManager& objectPoolManager,
                             GameSettingsManager& gameSettingsManager,
                             engine::di::SignalBus& signalBus,
                             engine::audio::AudioEngine& audioEngine) {
    _objectPoolManager = &objectPoolManager;
    _gameSettingsManager = &gameSettingsManager;
    _signalBus = &signalBus;
    _audioEngine = &audioEngine;
}

engine::audio::AudioMixer& AudioManager::Mixer() {
    // Asked every time: the engine may have swapped its mixer since.
    return _audioEngine->Mixer();
}

void AudioManager::OnEnable() {
    // Construct has to run before the component is enabled, otherwise nothing is subscribed and
    // later volume changes go unheard.
    if (!_signalBus || !_gameSettingsManager) {
        engine::log::Error("AudioManager on {0} was given no collaborators", gameObject().name());
        return;
    }
    _signalBus->Subscribe<BackgroundMusicVolumeChangedSignal>(
        this, &AudioManager::OnBackgroundMusicVolumeChanged);
    _signalBus->Subscribe<SoundEffectsVolumeChangedSignal>(
        this, &AudioManager::OnSoundEffectsVolumeChanged);
    // The settings load during start-up, usually after the first frame; their values replace
    // the defaults applied then.
    _settingsLoadedSubscription = _gameSettingsManager->OnSettingsLoaded.Add([this]() {
        ApplyBackgroundVolume();
        ApplyEffectsVolume();
    });
}

void AudioManager::OnDisable() {
    // The same test as in OnEnable, so a component that never subscribed has nothing to undo.
    if (!_signalBus || !_gameSettingsManager)
        return;
    _signalBus->TryUnsubscribe<BackgroundMusicVolumeChangedSignal>(
        this, &AudioManager::OnBackgroundMusicVolumeChanged);
    _signalBus->TryUnsubscribe<SoundEffectsVolumeChangedSignal>(
        this, &AudioManager::OnSoundEffectsVolumeChanged);
    _gameSettingsManager->OnSettingsLoaded.Remove(_settingsLoadedSubscription);
    _settingsLoadedSubscription = 0;
}

void AudioManager::OnFirstFrame() {
    if (!_gameSettingsManager || !_audioEngine)
        return;
    // Applies whatever the settings hold now; if they load later, the OnSettingsLoaded handler
    // applies them again.
    ApplyBackgroundVolume();
    ApplyEffectsVolume();
}

void AudioManager::ApplyBackgroundVolume() {
    AudioMixerExtensions::SetGroupVolume(Mixer(), AudioGroup::Background,
                                         _gameSettingsManager->BackgroundMusicVolume());
}

void AudioManager::ApplyEffectsVolume() {
    // Interface sounds follow the effects setting.
    float effects = _gameSettingsManager->SoundEffectsVolume();
    AudioMixerExtensions::SetGroupVolume(Mixer(), AudioGroup::UI, effects);
    AudioMixerExtensions::SetGroupVolume(Mixer(), AudioGroup::Effects, effects);
}

// The signal carries no value to this handler, which reads the volume from the settings manager,
// so the setting must be updated before the signal is fired.
void AudioManager::OnBackgroundMusicVolumeChanged() {
    ApplyBackgroundVolume();
}

void AudioManager::OnSoundEffectsVolumeChanged() {
    ApplyEffectsVolume();
}

float AudioManager::SourceVolumeFor(AudioGroup group) const {
    switch (group) {
        case AudioGroup::Background:
            return _gameSettingsManager->BackgroundMusicVolume();
        case AudioGroup::Effects:
        case AudioGroup::UI:
            return _gameSettingsManager->SoundEffectsVolume();
    }
    // Reached only by a group value outside the enumeration, such as a cast from 7.
    return 0.5f;
}

// Returns null when no source could be obtained. Otherwise the pointer is a borrowed pooled
// source: once it reports its finish the clone goes back to the pool, so callers should not keep
// using it after that.
PooledAudioSource* AudioManager::PlayClip(
    const std::shared_ptr<const engine::audio::AudioClip>& clip, AudioGroup targetGroup,
    bool playOneShot, bool loop, float delay, bool fadeIn) {
    if (!clip) {
        engine::log::Error("AudioManager was asked to play no clip");
        return nullptr;
    }
    if (!_objectPoolManager || !_gameSettingsManager)
        return nullptr;
    engine::GameObject* clone = _objectPoolManager->SpawnObject(audioSourceTemplate);
    if (!clone)
        return nullptr;
    auto* source = clone->GetComponent<PooledAudioSource>();
    if (!source) {
        engine::log::Error("The audio source template {0} has no PooledAudioSource",
                           audioSourceTemplate.path);
        // The clone is already out of the pool, so it is handed back before giving up.
        _objectPoolManager->ReleaseObject(*clone);
        return nullptr;
    }

    // Group and clip name are set before the source is listed, because StopClip and
    // StopPlayingGroup match on them.
    source->SetupInfo(targetGroup, clip->Name());
    _activeSources.push_back(source);
    // Subscribed before playback starts, so that even an immediate finish reaches the handler. The
    // handle is kept per source because the handler needs it to unsubscribe.
    _finishedSubscriptions[source] = source->OnFinishedPlaying.Add(
        [this](PooledAudioSource& finished) { OnClipFinishedPlayingPlaying(finished); });
    source->SetupClip(clip, SourceVolumeFor(targetGroup), loop);

    // The first matching mode wins: one-shot, then delay, then fade-in. With a delay of 2 and
    // fadeIn true the clip starts delayed and without a fade, and a one-shot ignores both.
    if (playOneShot)
        source->PlayOneShot();
    else if (delay > 0)
        source->PlayDelayed(delay);
    else if (fadeIn)
        source->FadeIn(defaultFadeInTime);
    else
        source->Play();
    return source;
}

void AudioManager::OnClipFinishedPlayingPlaying(PooledAudioSource& source) {
    auto sub = _finishedSubscriptions.find(&source);
    if (sub != _finishedSubscriptions.end()) {
        // The source will be reused by the pool. If this subscription stayed, its next finish
        // would run the handler twice and release the clone twice.
        source.OnFinishedPlaying.Remove(sub->second);
        _finishedSubscriptions.erase(sub);
    }
    std::erase(_activeSources, &source);
    // Deactivating the clone ends whatever it still plays.
    _objectPoolManager->ReleaseObject(source.gameObject());
}

// Clips are compared by name, not by pointer, so every active source in the group whose clip has
// that name is stopped, including several copies of one sound.
void AudioManager::StopClip(const std::shared_ptr<const engine::audio::AudioClip>& clip,
                            AudioGroup targetGroup) {
    if (!clip)
        return;
    // Collected first because a source that reports its finish while stopping is erased from
    // _activeSources, which would invalidate a loop running over that list.
    std::vector<PooledAudioSource*> matching;
    for (PooledAudioSource* s : _activeSources)
        if (s->TargetGroup() == targetGroup && s->ClipName() == clip->Name())
            matching.push_back(s);
    for (PooledAudioSource* s : matching) s->Stop();
}

// Matches are copied for the same reason as in StopClip. Sources that fade out stay in the active
// list until their finish is reported, so a later stop can still find them.
void AudioManager::StopPlayingGroup(AudioGroup group, bool immediately) {
    std::vector<PooledAudioSource*> matching;
    for (PooledAudioSource* s : _activeSources)
        if (s->TargetGroup() == group)
            matching.push_back(s);
    for (PooledAudioSource* s : matching) {
        if (immediately)
            s->Stop();
        else
            s->FadeOut(kGroupFadeOutTime);
    }
}

void AudioManager::StopPlayingAll() {
    // A full copy, since the finish handler may shrink _activeSources during the loop.
    std::vector<PooledAudioSource*> all = _activeSources;
    for (PooledAudioSource* s : all) s->Stop();
}

}  // namespace Core::Managers::Audio

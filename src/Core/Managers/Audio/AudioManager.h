#pragma once
// The audio service: plays clips on pooled audio sources routed to the mixer's groups, and
// keeps the groups' volumes in line with the player's settings.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/Managers/Audio/AudioGroup.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::audio {
class AudioClip;
class AudioEngine;
class AudioMixer;
}  // namespace engine::audio
namespace engine::di {
class SignalBus;
}
namespace Core::Managers {
class GameSettingsManager;
}
namespace Core::Managers::Pooling {
class ObjectPoolManager;
}

namespace Core::Managers::Audio {

class PooledAudioSource;

/// A component of the project scope, alive for the whole run. Every clip gets a source of
/// its own from the pool; the source goes back when the clip has finished or is stopped.
/// The group volumes are applied before the first frame, again once the settings have
/// loaded, and whenever a volume setting changes.
class AudioManager : public engine::Component {
public:
    /// Editor: the template (carrying a PooledAudioSource) cloned for every clip.
    engine::content::TemplateRef audioSourceTemplate;
    /// Editor: seconds a fade-in lasts.
    float defaultFadeInTime = 2.0f;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("audioSourceTemplate", audioSourceTemplate);
        v.Field("defaultFadeInTime", defaultFadeInTime);
    }

    /// Container hook: the project pool, the settings, the bus and the engine's audio.
    void Construct(Pooling::ObjectPoolManager& objectPoolManager,
                   GameSettingsManager& gameSettingsManager, engine::di::SignalBus& signalBus,
                   engine::audio::AudioEngine& audioEngine);

    /// Plays `clip` in `targetGroup` on a new pooled source, started by the first rule that
    /// applies: as a one-shot, after `delay` seconds, faded in over defaultFadeInTime, or
    /// plainly. Returns the source (null, with an error logged, when none could be had or
    /// `clip` is null).
    PooledAudioSource* PlayClip(const std::shared_ptr<const engine::audio::AudioClip>& clip,
                                AudioGroup targetGroup, bool playOneShot, bool loop, float delay,
                                bool fadeIn);
    /// Stops every active source of `targetGroup` that was set up for a clip of the same name.
    void StopClip(const std::shared_ptr<const engine::audio::AudioClip>& clip,
                  AudioGroup targetGroup);

    /// The game chooses no background music: these take no source, stop nothing and log
    /// nothing. They are there for event lists and callers that name them.
    void StartPlayingRandomBackgroundMusic() {}
    void PlayClip() {}
    void StopClip() {}
    /// Stops every active source of `group`: at once when `immediately`, else faded out over
    /// half a second.
    void StopPlayingGroup(AudioGroup group, bool immediately);
    /// Stops every active source at once.
    void StopPlayingAll();

    /// The sources handed out, in the order they were taken.
    const std::vector<PooledAudioSource*>& ActiveSources() const { return _activeSources; }

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    engine::audio::AudioMixer& Mixer();
    float SourceVolumeFor(AudioGroup group) const;
    void ApplyBackgroundVolume();
    void ApplyEffectsVolume();
    void OnBackgroundMusicVolumeChanged();
    void OnSoundEffectsVolumeChanged();
    void OnClipFinishedPlayingPlaying(PooledAudioSource& source);

    Pooling::ObjectPoolManager* _objectPoolManager = nullptr;
    GameSettingsManager* _gameSettingsManager = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    engine::audio::AudioEngine* _audioEngine = nullptr;
    std::vector<PooledAudioSource*> _activeSources;
    std::unordered_map<PooledAudioSource*, engine::Subscription> _finishedSubscriptions;
    engine::Subscription _settingsLoadedSubscription = 0;
};

}  // namespace Core::Managers::Audio

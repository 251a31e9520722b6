#pragma once
// The component on the audio-source template: one engine audio source that plays one clip
// for the audio service and says when it is done.
#include <memory>
#include <string>

#include "Core/Managers/Audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace engine::audio {
class AudioClip;
class AudioEngine;
class AudioSource;
}  // namespace engine::audio
namespace engine::tween {
class TweenManager;
}

namespace Core::Managers::Audio {

/// A pooled player of one clip. The audio service sets it up (SetupInfo, SetupClip), starts
/// it and gives it back to the pool when OnFinishedPlaying is raised: by the release timer
/// (the clip's length after the start, on time that ignores the time scale), or by Stop.
/// Volume fades are ordinary game-time tweens. Deactivating the object cancels both.
class PooledAudioSource : public engine::Component {
public:
    /// Raised when the clip has finished (release timer) or the source was stopped.
    engine::Event<PooledAudioSource&> OnFinishedPlaying;

    /// Container hook: the engine that owns the underlying source and the mixer.
    void Construct(engine::audio::AudioEngine& audioEngine);

    AudioGroup TargetGroup() const { return _targetGroup; }
    const std::string& ClipName() const { return _clipName; }

    /// Remembers the group and clip name and routes the output to the mixer group found for
    /// the group (none when the mixer has no such group).
    void SetupInfo(AudioGroup group, std::string clipName);
    /// Sets the clip, the source's own volume and whether it loops.
    void SetupClip(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, bool loop);

    /// Plays the clip; finishes after its length unless it loops.
    void Play();
    /// Plays the clip once as a one-shot; finishes after its length.
    void PlayOneShot();
    /// Starts after `delay` seconds; finishes `delay` plus the clip's length after the call,
    /// also when the clip loops.
    void PlayDelayed(float delay);
    /// Plays from silence up to the set volume over `fadeInTime` seconds; finishes after the
    /// clip's length unless it loops.
    void FadeIn(float fadeInTime);
    /// Cancels a pending finish, fades to silence over `fadeOutTime` seconds, then stops.
    void FadeOut(float fadeOutTime);
    /// Stops at once, drops the mixer routing, cancels a pending finish and raises
    /// OnFinishedPlaying.
    void Stop();

    /// The engine's source this component plays through (null before creation).
    engine::audio::AudioSource* Source() const { return _source; }
    /// True while a release timer is pending.
    bool HasPendingRelease() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::audio::AudioSource& EnsureSource();
    engine::tween::TweenManager& Tweens();
    void SetupOnFinishedCallback(float extraDelay);
    void CancelReleaseTimer();
    void KillFade();

    engine::audio::AudioEngine* _audioEngine = nullptr;
    engine::audio::AudioSource* _source = nullptr;
    AudioGroup _targetGroup = AudioGroup::Background;
    std::string _clipName;
    engine::tween::Tween _releaseTimer;
    engine::tween::Tween _fade;
};

}  // namespace Core::Managers::Audio

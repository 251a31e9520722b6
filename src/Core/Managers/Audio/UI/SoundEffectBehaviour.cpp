#include "Core/Managers/Audio/UI/SoundEffectBehaviour.h"

#include "Core/Managers/Audio/AudioManager.h"
#include "engine/audio/AudioEngine.h"

namespace Core::Managers::Audio::UI {

void SoundEffectBehaviour::Construct(AudioManager& audioManager,
                                     engine::audio::AudioEngine& audioEngine) {
    _audioManager = &audioManager;
    _audioEngine = &audioEngine;
}

const std::shared_ptr<const engine::audio::AudioClip>& SoundEffectBehaviour::Clip() {
    // Loaded on first use; a clip that cannot be loaded is logged once by the cache and
    // then counts as no clip.
    if (!_clipLoaded && _audioEngine && !soundEffect.empty())
        _clip = _audioEngine->Clips().Load(soundEffect);
    _clipLoaded = _audioEngine != nullptr;
    return _clip;
}

void SoundEffectBehaviour::Play() {
    if (_audioManager && Clip())
        _audioManager->PlayClip(_clip, audioGroup, false, false, 0, false);
}

void SoundEffectBehaviour::Stop() {
    if (_audioManager && Clip())
        _audioManager->StopClip(_clip, audioGroup);
}

void SoundEffectBehaviour::Restart() {
    Stop();
    Play();
}

}  // namespace Core::Managers::Audio::UI

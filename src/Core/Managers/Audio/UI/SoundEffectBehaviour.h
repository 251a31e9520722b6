#pragma once
// Lets a scene object play and stop its sound effect from editor-bound events.
#include <memory>
#include <string>

#include "Core/Managers/Audio/AudioGroup.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::audio {
class AudioClip;
class AudioEngine;
}  // namespace engine::audio

namespace Core::Managers::Audio {
class AudioManager;
}

namespace Core::Managers::Audio::UI {

/// Plays its clip through the audio service. Without a clip every operation does nothing.
/// The operations are meant for editor-bound event lists and animation events.
class SoundEffectBehaviour : public engine::Component {
public:
    /// Editor: the clip's path below the assets folder ("Audio/ButtonClick"); may be empty.
    std::string soundEffect;
    /// Editor: the group it plays in.
    AudioGroup audioGroup = AudioGroup::Effects;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("soundEffect", soundEffect);
        v.Field("audioGroup", audioGroup);
    }

    /// Container hook: the audio service, and the engine whose clip cache loads the clip.
    void Construct(AudioManager& audioManager, engine::audio::AudioEngine& audioEngine);

    /// Plays the clip once, without looping.
    void Play();
    /// Stops every playing instance of the clip in its group.
    void Stop();
    /// Stop, then Play.
    void Restart();

private:
    const std::shared_ptr<const engine::audio::AudioClip>& Clip();

    AudioManager* _audioManager = nullptr;
    engine::audio::AudioEngine* _audioEngine = nullptr;
    std::shared_ptr<const engine::audio::AudioClip> _clip;
    bool _clipLoaded = false;
};

}  // namespace Core::Managers::Audio::UI

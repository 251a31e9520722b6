#include "Core/Managers/ShellRegistration.h"

#include "Core/Managers/Audio/AudioManager.h"
#include "Core/Managers/Audio/PooledAudioSource.h"
#include "Core/Managers/Audio/UI/SelectableSoundEffectBehaviour.h"
#include "Core/Managers/Audio/UI/SoundEffectBehaviour.h"
#include "Core/Managers/Pooling/BulletPoolManager.h"
#include "Core/Managers/Pooling/CarPoolManager.h"
#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Core/Managers/Pooling/ObjectPoolManager.h"
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
// The collaborators the components ask for must be complete where they are registered.
#include "Core/Managers/GameSettingsManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/SceneLoader.h"
#include "engine/di/SignalBus.h"

void RegisterShellServices(engine::content::ComponentRegistry& registry,
                           engine::content::AssetDatabase& assets) {
    using namespace Core::Managers;
    // The shell has no data-asset types of its own.
    (void)assets;

    registry.Register<Pooling::ObjectPoolManager>("ObjectPoolManager");
    registry.Register<Pooling::BulletPoolManager>("BulletPoolManager");
    registry.Register<Pooling::EnemiesPoolManager>("EnemiesPoolManager");
    registry.Register<Pooling::ResourcesPoolManager>("ResourcesPoolManager");
    registry.Register<Pooling::CarPoolManager>("CarPoolManager");

    // An editor-bound event list can name the operations that take no arguments.
    registry.Register<Audio::AudioManager>("AudioManager")
        .Op("StartPlayingRandomBackgroundMusic",
            &Audio::AudioManager::StartPlayingRandomBackgroundMusic)
        .Op("PlayClip",
            static_cast<void (Audio::AudioManager::*)()>(&Audio::AudioManager::PlayClip))
        .Op("StopClip",
            static_cast<void (Audio::AudioManager::*)()>(&Audio::AudioManager::StopClip));
    registry.Register<Audio::PooledAudioSource>("PooledAudioSource");
    registry.Register<Audio::UI::SoundEffectBehaviour>("SoundEffectBehaviour")
        .Op("Play", &Audio::UI::SoundEffectBehaviour::Play)
        .Op("Stop", &Audio::UI::SoundEffectBehaviour::Stop)
        .Op("Restart", &Audio::UI::SoundEffectBehaviour::Restart);
    registry.Register<Audio::UI::SelectableSoundEffectBehaviour>("SelectableSoundEffectBehaviour");
}

#pragma once
// The audio service as the project scope holds it: the pool manager and the audio manager on
// one object, the settings, the bus and a silent audio engine with the game's mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/Language.h"
#include "Core/Managers/Audio/AudioManager.h"
#include "Core/Managers/Audio/PooledAudioSource.h"
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/Pooling/ObjectPoolManager.h"
#include "Core/Managers/ShellRegistration.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/FrameHost.h"
#include "engine/platform/PreferenceStore.h"

namespace audio_test {

using Core::Managers::GameSettingsManager;
using Core::Managers::Audio::AudioGroup;
using Core::Managers::Audio::AudioManager;
using Core::Managers::Audio::PooledAudioSource;
using Core::Managers::Pooling::ObjectPoolManager;

/// Registers the object's pool and audio managers as instances, as the project installer does.
class ShellTestInstaller : public engine::Component, public engine::content::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override {
        container.BindInstance(*gameObject().GetComponent<ObjectPoolManager>());
        container.BindInstance(*gameObject().GetComponent<AudioManager>());
    }
};

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        VornFramework::Installers::SignalInstaller::Install(bus);
        audioEngine.LoadMixer("Audio/Mixer.json");
        RegisterShellServices(registry, host.assets());
        registry.Register<ShellTestInstaller>("ShellTestInstaller");
        outer.BindInstance(*loader);
        outer.BindInstance(settings);
        outer.BindInstance(bus);
        outer.BindInstance(audioEngine);
        outer.Build();
        scene = &loader->LoadSceneFromJson(nlohmann::json::parse(R"({"objects": [
            {"name": "Project", "components": [
                {"type": "ShellTestInstaller"},
                {"type": "ObjectPoolManager", "rootObject": "Idle"},
                {"type": "AudioManager", "audioSourceTemplate": "Templates/Audio/PooledAudioSource"}
            ]},
            {"name": "Idle"},
            {"name": "Shot", "components": [
                {"type": "SoundEffectBehaviour", "soundEffect": "Audio/Shot", "audioGroup": "Effects"}
            ]},
            {"name": "Silent", "components": [{"type": "SoundEffectBehaviour"}]}
        ]})"),
                                           "Project", "Project.json", &outer);
        audio = scene->Find("Project")->GetComponent<AudioManager>();
        pool = scene->Find("Project")->GetComponent<ObjectPoolManager>();
    }

    /// A clip of silence `seconds` long.
    static std::shared_ptr<const engine::audio::AudioClip> Clip(const std::string& name,
                                                                float seconds) {
        auto frames = static_cast<size_t>(seconds * engine::audio::AudioEngine::kSampleRate);
        return std::make_shared<engine::audio::AudioClip>(
            name, engine::audio::AudioEngine::kSampleRate, std::vector<float>(frames * 2, 0.0f));
    }

    /// Steps frames of `dt` seconds until `seconds` have passed.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) runtime.Step(dt);
    }

    float Parameter(const char* name) {
        float db = 12345;
        EXPECT_TRUE(audioEngine.Mixer().GetFloat(name, db)) << name;
        return db;
    }

    const ObjectPoolManager::Pool& SourcePool() {
        static const ObjectPoolManager::Pool empty({}, 0);
        const auto* p = pool->PoolOf(audio->audioSourceTemplate);
        return p ? *p : empty;
    }

    // The settings are made before the host and outlive its runtime, so they read a copy of
    // the assets of their own.
    engine::content::AssetDatabase assets{engine::build::kAssetsDir};
    engine::di::SignalBus bus;
    engine::platform::PreferenceStore preferences;
    GameSettingsManager settings{bus, preferences, assets,
                                 [] { return Core::Localization::Language::En; }};
    engine::di::Container outer;
    // Headless, so the audio plays on a silent output that keeps time.
    engine::host::FrameHost host{{.systems = engine::host::Systems::Tweens |
                                             engine::host::Systems::Scenes |
                                             engine::host::Systems::Audio}};
    engine::Runtime& runtime = host.runtime();
    engine::audio::AudioEngine& audioEngine = host.audio();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::SceneLoader* loader = &host.scenes();
    engine::Scene* scene = nullptr;
    AudioManager* audio = nullptr;
    ObjectPoolManager* pool = nullptr;
};

}  // namespace audio_test

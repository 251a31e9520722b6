#pragma once
// The application put together as the game does it, without a window: the frame host, the
// outermost scope, the game's assets, and a start scene given as JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Art/ProceduralArt.h"
#include "Core/Input/InputRegistration.h"
#include "Core/Managers/ApplicationLifecycleManager.h"
#include "Core/Managers/ShellRegistration.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "GameContent.h"
#include "GameOptions.h"
#include "VornFramework/Installers/AppShellRegistration.h"
#include "VornFramework/Managers/ApplicationManager.h"
#include "engine/anim/Register.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/host/FrameHost.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Register.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Register.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Register.h"
#include "support/GameProcess.h"

namespace shelltest {

inline nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

/// The game's own start scene.
inline nlohmann::json ShippedStartScene() {
    return ReadJsonFile(std::filesystem::path(engine::build::kAssetsDir) / "Scenes/Start.json");
}

struct ShellWorld : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;

    std::filesystem::path dataFolder = test::FreshFolder("appshell-data");
    const std::filesystem::path assetsRoot = engine::build::kAssetsDir;
    engine::platform::LaunchOptions options;
    GameOptions gameOptions;
    engine::RunSummary summary;
    engine::log::Capture capture;
    engine::di::Container appScope;
    engine::render::SpriteCatalogue sprites;
    // Everything but the window, as the app has it.
    engine::host::FrameHost host{
        {.systems = engine::host::Systems::Input | engine::host::Systems::Physics |
                    engine::host::Systems::Routines | engine::host::Systems::Tweens |
                    engine::host::Systems::Preferences | engine::host::Systems::Scenes |
                    engine::host::Systems::Audio,
         .assetRoot = assetsRoot,
         .preferencesFile = dataFolder / "prefs.json"}};
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::SceneLoader& loader = host.scenes();
    engine::Scene* start = nullptr;

    ~ShellWorld() override {
        // A release-build test turns the log off for everyone after it.
        engine::log::SetEnabled(true);
    }

    /// Loads `startScene` as the start scene; throws what the load throws. `beforeStart` may
    /// change the runtime first (its build facts).
    void Boot(const nlohmann::json& startScene,
              const std::function<void(engine::Runtime&)>& beforeStart = {}) {
        if (beforeStart)
            beforeStart(runtime);
        // The start scene names painted sprites, as the app provides them.
        Art::ProceduralArt::Install(sprites, assets);
        host.audio().LoadMixer("Audio/Mixer.json");

        // The game's own list, as the app registers it, so the real start scene loads.
        engine::RegisterPhysicsComponents(registry);
        engine::render::RegisterRenderComponents(registry);
        engine::ui::RegisterUiComponents(registry);
        engine::anim::RegisterAnimComponents(registry);
        engine::anim::RegisterAnimAssets(assets);
        RegisterGameContent(registry, assets);
        assets.SetLayerNames(&host.physics().layers());

        appScope.BindInstance(runtime);
        appScope.BindInstance(registry);
        appScope.BindInstance(assets);
        appScope.BindInstance(loader);
        appScope.BindInstance(host.preferences());
        appScope.BindInstance(host.audio());
        appScope.BindInstance(summary);
        appScope.BindInstance(options);
        appScope.BindInstance(gameOptions);
        appScope.BindInstance(host.input());
        appScope.Build();
        start = &loader.LoadSceneFromJson(startScene, "Start", "Start.json", &appScope, true);
    }

    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += kFrame) runtime.Step(kFrame);
    }
    /// Runs `action` from inside one frame's every-frame phase, where the game's clicks and
    /// signals come from.
    void InFrame(std::function<void()> action) {
        struct Once : engine::Component {
            std::function<void()> fn;
            void OnFrame() override {
                if (fn)
                    std::exchange(fn, nullptr)();
            }
        };
        auto& once = start->CreateObject("Once").AddComponent<Once>();
        once.fn = std::move(action);
        runtime.Step(kFrame);
        once.gameObject().Destroy();
    }
    engine::di::Container& ProjectScope() { return *loader.ScopeOf(*start); }
    VornFramework::Managers::ApplicationManager& App() {
        return *start->Find("Application")
                    ->GetComponent<VornFramework::Managers::ApplicationManager>();
    }
    Core::Managers::ApplicationLifecycleManager& Driver() {
        return *start->Find("Application")
                    ->GetComponent<Core::Managers::ApplicationLifecycleManager>();
    }
    std::vector<std::string> States() const { return Summary("application_states"); }
    std::vector<std::string> ScenesLoaded() const { return Summary("scenes_loaded"); }
    std::vector<std::string> Summary(const char* key) const {
        std::vector<std::string> out;
        if (summary.data().contains(key))
            for (auto& v : summary.data()[key]) out.push_back(v.get<std::string>());
        return out;
    }
    /// The index of the first log line equal to `text` at or after `from`, or -1.
    int LineIndex(const std::string& text, int from = 0) const {
        auto& lines = capture.Lines();
        for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
            if (lines[i].text == text)
                return static_cast<int>(i);
        return -1;
    }
};

}  // namespace shelltest

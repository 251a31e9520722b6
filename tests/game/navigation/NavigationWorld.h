#pragma once
// A start scene with the scene loader, the navigation service and the loading overlay, and
// three small content scenes written to a fresh assets folder. Every content scene has a part
// that notes its creation and destruction and is given a project-scope service (the bus) and
// a service of its own scene's scope.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Managers/SceneLoadManager.h"
#include "VornFramework/Controllers/LoadingOverlayController.h"
#include "VornFramework/Installers/AppShellRegistration.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "VornFramework/Managers/LoadingManager.h"
#include "VornFramework/Managers/NavigationManager.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/FrameHost.h"
#include "support/GameProcess.h"

namespace navtest {

using Journal = std::vector<std::string>;

/// A service of a content scene's own scope; notes when its scope ends.
class SceneService : public engine::di::IDisposable {
public:
    explicit SceneService(Journal& journal) : _journal(journal) {}
    void Dispose() override { _journal.push_back("service.Dispose"); }

private:
    Journal& _journal;
};

/// The installer of a content scene: one service of its own.
class ContentInstaller : public engine::Component, public engine::content::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override {
        container.BindSingle<SceneService, engine::di::IDisposable>([](engine::di::Container& c) {
            return std::make_unique<SceneService>(c.Resolve<Journal>());
        });
    }
};

/// Notes its scene's creation and destruction; needs the project's bus and its scene's service.
class ScenePart : public engine::Component {
public:
    void Construct(Journal& journal, engine::di::SignalBus& projectBus,
                   SceneService& sceneService) {
        _journal = &journal;
        bus = &projectBus;
        service = &sceneService;
    }
    engine::di::SignalBus* bus = nullptr;
    SceneService* service = nullptr;

protected:
    void OnCreate() override { _journal->push_back(scene().name() + ".Create"); }
    void OnDestroy() override { _journal->push_back(scene().name() + ".Destroy"); }

private:
    Journal* _journal = nullptr;
};

/// Runs an action once, from its every-frame hook: requests made inside a frame, as the game
/// makes them.
class FrameAction : public engine::Component {
public:
    std::function<void()> action;

protected:
    void OnFrame() override {
        if (auto a = std::move(action))
            a();
        action = nullptr;
    }
};

/// The start scene's installer: the scene loader as an instance, navigation, the bus.
class StartInstaller : public engine::Component, public engine::content::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override {
        container.BindInstance(*gameObject().GetComponent<Core::Managers::SceneLoadManager>());
        container.BindSingle<VornFramework::Managers::NavigationManager, engine::di::IInitializable,
                             engine::di::IDisposable>([](engine::di::Container& c) {
            return std::make_unique<VornFramework::Managers::NavigationManager>(
                c.Resolve<Core::Managers::SceneLoadManager>(), c.Resolve<engine::di::SignalBus>(),
                c.Resolve<engine::Runtime>());
        });
        VornFramework::Installers::SignalInstaller::Install(container);
    }
};

inline const char* kContentScene = R"({"objects": [{"name": "Root", "components": [
    {"type": "ContentInstaller"}, {"type": "ScenePart"}]}]})";

inline const nlohmann::json kStartScene = nlohmann::json::parse(R"({"objects": [
  {"name": "Shell", "components": [
     {"type": "StartInstaller"},
     {"type": "SceneLoadManager"},
     {"type": "LoadingManager", "loadingOverlayController": "Shell/Overlay"}],
   "children": [
     {"name": "Overlay", "active": false, "components": [{"type": "LoadingOverlayController"}]}]}
]})");

struct NavigationWorld : ::testing::Test {
    std::filesystem::path root = test::FreshFolder("navigation-assets");
    Journal journal;
    engine::RunSummary summary;
    engine::log::Capture capture;
    // Declared before the host: its scenes' services refer to these to the end.
    engine::di::Container appScope;
    engine::host::FrameHost host{
        {.systems = engine::host::Systems::Routines | engine::host::Systems::Scenes,
         .assetRoot = root}};
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::SceneLoader* loader = &host.scenes();
    engine::Scene* start = nullptr;
    Core::Managers::SceneLoadManager* sceneLoads = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::di::SignalBus* bus = nullptr;

    NavigationWorld() {
        std::filesystem::create_directories(root / "Scenes");
        for (const char* name : {"Gameplay-Demo", "Lobby", "WelcomeScreen"})
            WriteScene(name, kContentScene);
        RegisterAppShell(registry, assets);
        registry.Register<StartInstaller>("StartInstaller");
        registry.Register<ContentInstaller>("ContentInstaller");
        registry.Register<ScenePart>("ScenePart");
        appScope.BindInstance(runtime);
        appScope.BindInstance(*loader);
        appScope.BindInstance(summary);
        appScope.BindInstance(journal);
        appScope.Build();
        start = &loader->LoadSceneFromJson(kStartScene, "Start", "Start.json", &appScope, true);
        sceneLoads = start->Find("Shell")->GetComponent<Core::Managers::SceneLoadManager>();
        overlay = start->Find("Shell/Overlay");
        bus = &loader->ScopeOf(*start)->Resolve<engine::di::SignalBus>();
    }

    void WriteScene(const std::string& name, const std::string& text) {
        std::ofstream(root / "Scenes" / (name + ".json")) << text;
    }
    /// The content scenes loaded now, other than the start scene.
    std::vector<std::string> ContentScenes() const {
        std::vector<std::string> out;
        for (auto& s : runtime.scenes())
            if (s.get() != start && s->isLoaded())
                out.push_back(s->name());
        return out;
    }
    template <class S>
    void Fire() {
        bus->Fire(S{});
    }
    /// Steps one frame in whose every-frame phase `action` runs.
    void StepWith(std::function<void()> action) {
        if (!_actions)
            _actions = &start->CreateObject("Actions").AddComponent<FrameAction>();
        _actions->action = std::move(action);
        runtime.Step(0.02f);
    }

private:
    FrameAction* _actions = nullptr;
};

}  // namespace navtest

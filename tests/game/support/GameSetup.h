#pragma once
// The game's content in a program of its own, for tests and benchmarks alike: a frame host
// with physics, routines, tweens and scenes (and whatever more is asked for), every component
// and asset type the game registers, the fixtures' installer, the painted sprites, the physics
// layers for layer masks, and an outer scope with the runtime, the registry, the assets, the
// loader, the run summary, the state machines' relay, the signal bus and the player's settings
// over a preference store kept in memory. Frames last a fixed 0.02 s.
//
// Whoever builds on it binds what more its scenes need in `outer` and then calls BuildOuter().
#include <cstdint>
#include <string>
#include <string_view>

#include "Art/ProceduralArt.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "GameContent.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/EngineContent.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCatalogue.h"
#include "game/support/AppServices.h"
#include "game/support/FixtureInstaller.h"

namespace game_test {

class GameSetup {
public:
    static constexpr float kFrame = 0.02f;

    /// `more` adds systems to the usual ones (for example the renderer, which then draws into
    /// a headless window of `width` x `height` pixels); `seed` starts the random sources.
    explicit GameSetup(engine::host::Systems more = engine::host::Systems::None, int width = 540,
                       int height = 960, std::uint64_t seed = 7)
        : host({.systems = engine::host::Systems::Physics | engine::host::Systems::Routines |
                           engine::host::Systems::Tweens | engine::host::Systems::Scenes | more,
                .seed = seed,
                .window = {.width = width, .height = height}}) {
        engine::host::RegisterEngineContent(registry, assets);
        RegisterGameContent(registry, assets);
        registry.Register<FixtureInstaller>("FixtureInstaller");
        Art::ProceduralArt::Install(sprites, assets);
        assets.SetLayerNames(&physics().layers());

        outer.BindInstance(runtime);
        outer.BindInstance(*loader);
        outer.BindInstance(summary);
        // The project scene's one updater relays frames and physics steps to every machine.
        auto& project = runtime.CreateScene("Project", true);
        updater = &project.CreateObject("Updater")
                       .AddComponent<Core::StateMachine::StateMachineUpdater>();
        outer.BindInstance(*updater);
        VornFramework::Installers::SignalInstaller::Install(outer);
        BindAppServices(outer, registry, assets, preferences);
    }
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    /// Builds the outer scope once the owner has bound its own services in it.
    void BuildOuter() {
        outer.Build();
        bus = &outer.Resolve<engine::di::SignalBus>();
        settings = &outer.Resolve<Core::Managers::GameSettingsManager>();
    }

    /// Runs `frames` frames of 0.02 s.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
    }
    /// Runs frames of 0.02 s until `seconds` more have passed.
    void Step(double seconds) { Steps(static_cast<int>(seconds / kFrame + 0.5)); }
    double Now() const { return runtime.time().time; }
    engine::PhysicsWorld& physics() const { return *engine::PhysicsWorld::Of(runtime); }

    /// Log lines that hold `part`.
    size_t Logged(std::string_view part) const {
        size_t n = 0;
        for (const std::string& line : capture.Texts()) n += line.find(part) != std::string::npos;
        return n;
    }

    engine::log::Capture capture;
    engine::RunSummary summary;
    // Declared before the host: the scene's services refer to these to the end.
    engine::render::SpriteCatalogue sprites;
    engine::platform::PreferenceStore preferences;
    engine::di::Container outer;
    engine::host::FrameHost host;
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::SceneLoader* loader = &host.scenes();
    engine::di::SignalBus* bus = nullptr;
    Core::StateMachine::StateMachineUpdater* updater = nullptr;
    Core::Managers::GameSettingsManager* settings = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace game_test

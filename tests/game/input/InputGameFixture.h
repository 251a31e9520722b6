#pragma once
// A runtime whose frames begin with an input update (as the game's do), the game's action
// definition, a UI whose pointer answer the test sets, and builders for the SDL events fed.
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "Core/Input/IPointerOverUI.h"
#include "Core/Input/InputManager.h"
#include "Core/Input/InputRegistration.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/host/FrameHost.h"
#include "engine/input/InputSystem.h"
#include "support/SdlEvents.h"
#include "support/TestFiles.h"

namespace inputgame {

using ::test::sdl::Key;
using ::test::sdl::MouseButton;
using ::test::sdl::MouseMove;
using ::test::sdl::Wheel;

/// The game's screen height; SDL's y runs down from the top, the input system's up from here.
constexpr int kScreenHeight = 960;

/// The UI's pointer answer, set by the test.
class FakeUI : public Core::Input::IPointerOverUI {
public:
    bool IsPointerOverUI() const override { return over; }
    bool over = false;
};

/// An assets folder of the test's own, holding only an input definition.
class ScratchAssets {
public:
    ScratchAssets(const std::string& name, const std::string* definition) {
        _root = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Input");
        if (definition)
            std::ofstream(_root / "Input" / "InputActions.json", std::ios::binary) << *definition;
    }
    ~ScratchAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

/// The game's definition text.
inline std::string GameDefinition() {
    return ::test::ReadFile(std::filesystem::path(engine::build::kAssetsDir) / "Input" /
                            "InputActions.json");
}

/// One runtime and scene, and an InputManager made through the content registry and given
/// its collaborators by a service scope, as the start scene's loader would.
class InputManagerFixture : public ::testing::Test {
protected:
    /// `more` are systems besides input.
    explicit InputManagerFixture(engine::host::Systems more = engine::host::Systems::None)
        : host({.systems = engine::host::Systems::Input | more}) {
        input.SetScreenSize(540, kScreenHeight);
        RegisterInputComponents(registry);
        scope.BindInstance(input);
    }

    /// Makes the manager on an active object of the scene; its creation hooks run at once.
    /// Called once a test; `from` replaces the game's assets folder.
    Core::Input::InputManager& MakeManager(bool withUI = true,
                                           engine::content::AssetDatabase* from = nullptr) {
        scope.BindInstance(from ? *from : assets);
        if (withUI)
            scope.BindInstance<Core::Input::IPointerOverUI>(ui);
        const engine::content::ComponentType* type = registry.Find("InputManager");
        EXPECT_NE(type, nullptr);
        std::unique_ptr<engine::Component> component = type->create();
        type->inject(*component, scope);
        return static_cast<Core::Input::InputManager&>(
            scene.CreateObject("Input").AddComponent(std::move(component)));
    }

    /// Records the manager's events into `starts` and `ends`.
    void Listen(Core::Input::InputManager& manager) {
        manager.OnPrimaryTouchStarted.Add([this](engine::Vec2 p, float t) {
            starts.push_back({p, t});
        });
        manager.OnPrimaryTouchEnded.Add([this](engine::Vec2 p, float t) {
            ends.push_back({p, t});
        });
    }

    /// Feeds the events, then runs one frame of a quarter second.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& e : events) input.HandleEvent(e);
        runtime.Step(0.25f);
    }
    float Now() const { return static_cast<float>(runtime.time().unscaledTime); }

    struct Touch {
        engine::Vec2 position;
        float time;
    };

    FakeUI ui;
    engine::di::Container scope;
    // The host's input system outlives its runtime, whose components hold actions added to it.
    engine::host::FrameHost host;
    engine::input::InputSystem& input = host.input();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("InputTest");
    std::vector<Touch> starts, ends;
};

}  // namespace inputgame

#pragma once
// The shipped welcome screen and lobby scenes over a stand-in for the start scene: a scene
// of the test's own whose scope holds the input manager, under the game's services (signal
// bus, settings over a preference store in memory). Frames begin with the input update, so
// SDL mouse events fed to the input system reach the lobby's camera as they would in the game.
#include <SDL2/SDL_events.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Input/InputManager.h"
#include "Core/Localization/Translation.h"
#include "VornFramework/Lobby/LobbyCameraHandler.h"
#include "VornFramework/Lobby/LobbyCameraManager.h"
#include "VornFramework/Lobby/MenuController.h"
#include "VornFramework/Lobby/WelcomeScreenHUDController.h"
#include "VornFramework/Managers/LobbyViewManager.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "engine/core/BuildInfo.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/support/GameWorld.h"
#include "support/SdlEvents.h"
#include "support/TestFiles.h"

namespace lobby_test {

using Core::Localization::Language;
using Core::Localization::Translation;
using VornFramework::Lobby::LobbyCameraHandler;
using VornFramework::Lobby::LobbyCameraManager;
using VornFramework::Lobby::MenuController;
using VornFramework::Lobby::WelcomeScreenHUDController;
using VornFramework::Managers::LobbyViewManager;

inline constexpr const char* kWelcomeCard = "WelcomeCanvas/SafeArea/Card";
inline constexpr const char* kMenuCard = "LobbyCanvas/MenuView/SafeArea/Card";

/// The stand-in start scene's installer: binds the input manager it is given.
class TestProjectInstaller : public engine::Component, public engine::content::IInstaller {
public:
    Core::Input::InputManager* inputManager = nullptr;

    void Fields(engine::content::FieldVisitor& v) { v.Field("inputManager", inputManager); }
    void InstallBindings(engine::di::Container& container) override {
        container.BindInstance(*inputManager);
    }
};

/// A shipped scene file, to load as it is or edited.
inline nlohmann::json SceneFile(const std::string& name) {
    return nlohmann::json::parse(::test::ReadFile(std::filesystem::path(engine::build::kAssetsDir) /
                                                  "Scenes" / (name + ".json")));
}

/// The game's own translation file.
inline std::string GameTranslations() {
    return ::test::ReadFile(std::filesystem::path(engine::build::kAssetsDir) / "Translations" /
                            "translations.json");
}

class LobbyWorld : public game_test::GameWorld {
protected:
    explicit LobbyWorld(engine::host::Systems more = engine::host::Systems::None)
        : GameWorld(engine::host::Systems::Input | more) {
        registry.Register<TestProjectInstaller>("TestProjectInstaller");
        outer.BindInstance(host.input());
        BuildOuter();
        bus->Subscribe<VornFramework::Signals::OpenLobbySignal>(
            this, [this](const VornFramework::Signals::OpenLobbySignal&) { ++lobbyRequests; });
        nlohmann::json project = {
            {"objects",
             {{{"name", "Project"},
               {"components",
                {{{"type", "TestProjectInstaller"}, {"inputManager", "Project/Input"}}}},
               {"children",
                {{{"name", "Input"}, {"components", {{{"type", "InputManager"}}}}}}}}}}};
        projectScene = &loader->LoadSceneFromJson(project, "Project", "Project.json", &outer);
        inputManager =
            projectScene->Find("Project/Input")->GetComponent<Core::Input::InputManager>();
    }
    ~LobbyWorld() override {
        bus->TryUnsubscribe<VornFramework::Signals::OpenLobbySignal>(this);
        Translation::Clear();
    }

    /// Loads a scene file (as shipped unless edited) in a scope under the stand-in start
    /// scene's, as the navigation loads content scenes.
    engine::Scene& Load(const std::string& name, const nlohmann::json& file) {
        scene =
            &loader->LoadSceneFromJson(file, name, name + ".json", loader->ScopeOf(*projectScene));
        return *scene;
    }
    engine::Scene& Load(const std::string& name) { return Load(name, SceneFile(name)); }

    /// The welcome screen with its two toggles starting as given; page addresses are recorded.
    void LoadWelcomeScreen(bool privacyOn = false, bool termsOn = false) {
        nlohmann::json file = SceneFile("WelcomeScreen");
        SetToggle(file, "PrivacyToggle", privacyOn);
        SetToggle(file, "TermsToggle", termsOn);
        Load("WelcomeScreen", file);
        welcome = Get<WelcomeScreenHUDController>("WelcomeCanvas");
        welcome->SetAddressOpener(Recorder());
    }
    /// The lobby; the store address is recorded.
    void LoadLobby() {
        Load("Lobby");
        views = Get<LobbyViewManager>("LobbyCanvas");
        menu = Get<MenuController>("LobbyCanvas/MenuView");
        menu->SetAddressOpener(Recorder());
    }

    engine::ui::Button* Button(const std::string& path) const {
        return Get<engine::ui::Button>(path);
    }
    engine::ui::Toggle* Toggle(const std::string& name) const {
        return Get<engine::ui::Toggle>(std::string(kWelcomeCard) + "/" + name);
    }
    engine::ui::Slider* Slider(const std::string& name) const {
        return Get<engine::ui::Slider>(std::string(kMenuCard) + "/" + name);
    }
    std::string TextAt(const std::string& path) const { return Get<engine::ui::Text>(path)->text; }
    bool Shown(const std::string& path) const { return scene->Find(path)->activeInHierarchy(); }

    /// Feeds SDL events to the input system, then runs one frame.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& e : events) host.input().HandleEvent(e);
        runtime.Step(kFrame);
    }

    engine::Scene* projectScene = nullptr;
    Core::Input::InputManager* inputManager = nullptr;
    WelcomeScreenHUDController* welcome = nullptr;
    LobbyViewManager* views = nullptr;
    MenuController* menu = nullptr;
    int lobbyRequests = 0;
    std::vector<std::string> opened;

private:
    // The object at `path` ("Root/Child/...") of a scene file.
    static nlohmann::json& ObjectAt(nlohmann::json& file, const std::string& path) {
        nlohmann::json* list = &file["objects"];
        nlohmann::json* found = nullptr;
        size_t from = 0;
        while (from <= path.size()) {
            size_t to = std::min(path.find('/', from), path.size());
            std::string name = path.substr(from, to - from);
            found = nullptr;
            for (auto& o : *list)
                if (o["name"] == name)
                    found = &o;
            if (!found)
                throw std::runtime_error("no object " + path);
            from = to + 1;
            if (from <= path.size())
                list = &found->at("children");
        }
        return *found;
    }
    static void SetToggle(nlohmann::json& file, const std::string& name, bool on) {
        for (auto& c : ObjectAt(file, std::string(kWelcomeCard) + "/" + name)["components"])
            if (c["type"] == "Toggle")
                c["isOn"] = on;
    }
    VornFramework::Lobby::AddressOpener Recorder() {
        return [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
    }
};

}  // namespace lobby_test

#pragma once
// Puts the game together: SDL, the runtime and its systems, the outermost service scope, the
// start scene; then runs frames until the run ends.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameOptions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/EventSystem.h"

class GameApp {
public:
    GameApp(engine::platform::LaunchOptions options, GameOptions gameOptions);
    ~GameApp();

    /// Everything up to the first frame; false with a one-line reason on failure.
    bool Start(std::string& error);
    /// Runs frames until the frame count is reached or the game quits; returns the exit code.
    int Run();

private:
    void HandleEvent(const SDL_Event& event);
    void PumpEvents();
    void Shutdown();
    bool WriteStats(std::string& error);

    engine::platform::LaunchOptions _options;
    GameOptions _gameOptions;
    bool _sdlStarted = false;
    std::filesystem::path _dataFolder;
    std::unique_ptr<engine::Runtime> _runtime;
    std::unique_ptr<engine::content::ComponentRegistry> _registry;
    std::unique_ptr<engine::content::AssetDatabase> _assets;
    std::unique_ptr<engine::audio::AudioEngine> _audio;
    std::unique_ptr<engine::input::InputSystem> _input;
    std::unique_ptr<engine::render::SpriteCatalogue> _sprites;
    std::unique_ptr<engine::di::Container> _appScope;
    engine::content::SceneLoader* _loader = nullptr;
    engine::platform::PreferenceStore* _prefs = nullptr;
    class engine::ui::EventSystem* _events = nullptr;
    engine::RunSummary _summary;
    std::optional<engine::platform::InputScriptPlayer> _script;
    bool _shutDown = false;
};

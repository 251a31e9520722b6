#pragma once
// Puts the game together: SDL, the frame host (the runtime and its systems), the outermost
// service scope, the start scene; then runs frames until the run ends.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Autoplay/AutoplayBot.h"
#include "GameOptions.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/host/FrameHost.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/SpriteCatalogue.h"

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
    // Declared in reverse order of going away: the runtime first, then the scope its start
    // scene hangs under, then the sprites its components draw.
    std::unique_ptr<engine::render::SpriteCatalogue> _sprites;
    std::unique_ptr<engine::di::Container> _appScope;
    std::unique_ptr<engine::host::FrameHost> _host;
    engine::RunSummary _summary;
    std::optional<engine::platform::InputScriptPlayer> _script;
    std::optional<Autoplay::AutoplayBot> _bot;
    bool _shutDown = false;
};

#pragma once
// Puts the game together: SDL, the frame host (the runtime and its systems), the outermost
// service scope, the start scene; then runs frames until the run ends.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Autoplay/AutoplayBot.h"
#include "GameOptions.h"
#include "engine/content/JsonPrefetch.h"
#include "engine/core/FramePacer.h"
#include "engine/core/RunSummary.h"
#include "engine/core/RunTimeline.h"
#include "engine/di/Container.h"
#include "engine/host/FrameHost.h"
#include "engine/platform/InputRecorder.h"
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
    /// One frame: events, the step and its timing; false once the run is over. Run() calls it
    /// in its loop; whoever drives the frames itself (the start-up benchmark) calls it alone.
    bool Frame();

    /// Frames run so far.
    long long FrameCount() const;
    /// An object of a loaded scene by its path from the scene's roots, or null.
    const engine::GameObject* FindObject(std::string_view scene, std::string_view path) const;
    /// The running game's runtime (after Start), for whoever drives it from outside.
    engine::Runtime& runtime() { return _host->runtime(); }

private:
    void HandleEvent(const SDL_Event& event);
    void PumpEvents();
    /// After the last frame: the frame figures, the shutdown, the files asked for.
    int Finish();
    void Shutdown();
#if defined(__EMSCRIPTEN__)
    static void BrowserFrame(void* app);
#endif
    bool WriteStats(std::string& error);
    /// The first lines of a recording: how to play it again.
    std::string RecordingHeader() const;
    /// A hash of which objects of every scene are in play (active) and where each stands, so
    /// two runs that should match can be compared beyond their counts.
    std::string StateFingerprint() const;
    /// Memory into the run summary: the heap's resident part once a minute of the run's clock,
    /// and at the end that and the whole resident figure with its peak.
    void SampleMemory(bool atEnd);

    engine::platform::LaunchOptions _options;
    GameOptions _gameOptions;
    bool _sdlStarted = false;
    std::filesystem::path _dataFolder;
    // Declared in reverse order of going away: the runtime first, then the scope its start
    // scene hangs under, then the sprites its components draw, then the JSON read ahead for
    // the start-up (released after the first frame).
    std::unique_ptr<engine::content::JsonPrefetch> _prefetch;
    std::unique_ptr<engine::render::SpriteCatalogue> _sprites;
    std::unique_ptr<engine::di::Container> _appScope;
    std::unique_ptr<engine::host::FrameHost> _host;
    engine::RunSummary _summary;
    // The summary's figures second by second, kept only when a stats file is asked for.
    std::optional<engine::RunTimeline> _timeline;
    std::optional<engine::platform::InputScriptPlayer> _script;
    std::optional<engine::platform::InputRecorder> _recorder;
    std::optional<Autoplay::AutoplayBot> _bot;
    bool _shutDown = false;
    double _nextMemorySample = 60;
    struct FrameClock {
        engine::FramePacer pacer;
        engine::FramePacer::Clock::time_point begin, last;
        double msSum = 0, msMax = 0;
        long long measured = 0;
    } _frameClock;
};

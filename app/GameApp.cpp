#include "GameApp.h"

#include <chrono>
#include <thread>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "Art/ProceduralArt.h"
#include "Core/Input/InputActions.h"
#include "Core/Localization/Translation.h"
#include "GameContent.h"
#include "engine/anim/Register.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Scene.h"
#include "engine/host/EngineContent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Register.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/ResidentMemory.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Register.h"

using engine::log::Error;
namespace platform = engine::platform;

namespace {

// The scene that holds the project scope; it stays loaded for the whole run.
constexpr const char* kStartScene = "Start";
// Objects of the start scene that drive the normal start-up flow; `--scene` leaves them off.
constexpr const char* kStartupFlowTag = "StartupFlow";

// What the stats file's timeline follows, second by second: the summary members the game's
// services keep current.
std::vector<engine::RunTimeline::Series> TimelineSeries() {
    return {{"session_state", "/session_state"},     {"wallet_coin", "/wallet/Coin"},
            {"wallet_green", "/wallet/Green"},       {"wallet_red", "/wallet/Red"},
            {"wall_health", "/wall_health"},         {"wall_health_max", "/wall_health_max"},
            {"wall_repairs", "/wall_repairs"},       {"enemies_alive", "/enemies_alive"},
            {"enemies_spawned", "/enemies_spawned"}, {"enemies_killed", "/enemies_killed"},
            {"cars_refueled", "/cars_refueled"},     {"resources_lying", "/resources_lying"}};
}

// The stats file's text: the summary two spaces a level, then the timeline (when there is
// one) with each of its lists on one line, so a long run's file stays short to read.
std::string StatsText(const nlohmann::ordered_json& summary,
                      const nlohmann::ordered_json& timeline) {
    std::string text = summary.dump(2);
    if (!timeline.is_object())
        return text;
    if (summary.empty()) {
        text = "{\n";
    } else {
        text.erase(text.size() - 2);  // the closing "\n}"
        text += ",\n";
    }
    text += "  \"timeline\": {";
    const char* comma = "";
    for (auto it = timeline.begin(); it != timeline.end(); ++it) {
        text += comma;
        text += "\n    " + nlohmann::ordered_json(it.key()).dump() + ": " + it.value().dump();
        comma = ",";
    }
    text += "\n  }\n}";
    return text;
}

// The longest input script read: a recording of days of play.
constexpr std::uintmax_t kScriptLimit = 1024u * 1024u * 1024u;

// Who the game is to the platform.
engine::AppIdentity GameIdentity() {
    return {.title = "Station Siege", .folderName = "station-siege", .logName = "siege"};
}
}  // namespace

GameApp::GameApp(platform::LaunchOptions options, GameOptions gameOptions)
    : _options(std::move(options)), _gameOptions(std::move(gameOptions)) {}

GameApp::~GameApp() {
    Shutdown();
}

bool GameApp::Start(std::string& error) {
    const engine::AppIdentity identity = GameIdentity();
    engine::log::SetName(identity.logName);
    if (_options.logLevel)
        engine::log::SetMinLevel(*_options.logLevel);

    if (_options.headless) {
        // Headless means no display whatever the environment says.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A phone's back key comes to the game as a key (it opens and closes the pause menu)
    // instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // While SDL starts and the window opens, the scenes about to be loaded and everything they
    // name are read and parsed on a second core, in the order the start-up asks for them.
    engine::host::HostOptions hostOptions;
    {
        std::vector<std::string> firstLoads = {
            "ProjectSettings", std::string("Scenes/") + kStartScene,
            std::string(Core::Input::InputActions::kDefinitionPath),
            Core::Localization::Translation::TranslationAssetPath};
        if (!_options.scene.empty())
            firstLoads.push_back("Scenes/" + _options.scene);
        // The input actions and the translation table are built there too, from their trees.
        engine::content::JsonPrefetch::Builders builders;
        builders.trees.emplace(Core::Input::InputActions::kDefinitionPath,
                               &Core::Input::InputActions::BuildAhead);
        builders.inOrder.emplace(Core::Localization::Translation::TranslationAssetPath,
                                 &Core::Localization::Translation::BuildAhead);
        _prefetch = std::make_unique<engine::content::JsonPrefetch>(
            hostOptions.assetRoot, std::move(firstLoads),
            std::vector<std::string>{Core::Localization::Translation::TranslationAssetPath},
            std::move(builders));
        hostOptions.prefetch = _prefetch.get();
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    _sdlStarted = true;

    if (!_options.inputScript.empty()) {
        engine::FileReadError failure;
        // A recording of a long run is long: a line for most frames.
        std::optional<std::string> text =
            engine::ReadWholeFile(_options.inputScript, failure, kScriptLimit);
        if (!text) {
            error = "cannot read input script " + _options.inputScript + ": " + failure.reason;
            return false;
        }
        std::vector<platform::ScriptedEvent> events;
        std::vector<platform::ScriptedFrameTime> frameTimes;
        std::string why;
        if (!platform::ParseInputScript(*text, events, why, &frameTimes)) {
            error = "input script " + _options.inputScript + ":" + why;
            return false;
        }
        _script.emplace(std::move(events), std::move(frameTimes));
    }
    if (!_options.record.empty()) {
        std::error_code same;
        if (!_options.inputScript.empty() &&
            std::filesystem::equivalent(_options.record, _options.inputScript, same)) {
            error = "--record would write over the input script it plays";
            return false;
        }
        _recorder.emplace();
        if (!_recorder->Open(_options.record, RecordingHeader(), error)) {
            error = "cannot record input: " + error;
            return false;
        }
    }

    if (!_options.stats.empty())
        _timeline.emplace(TimelineSeries());

    _dataFolder = platform::ResolveDataFolder(_options.dataDir, identity.folderName, error);
    if (_dataFolder.empty())
        return false;

    hostOptions.seed = _options.seed;
    hostOptions.headless = _options.headless;
    hostOptions.window.title = identity.title;
    hostOptions.window.width = _options.windowWidth;
    hostOptions.window.height = _options.windowHeight;
    hostOptions.preferencesFile = _dataFolder / "prefs.json";
    try {
        _host = std::make_unique<engine::host::FrameHost>(hostOptions);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    engine::host::FrameHost& host = *_host;
    engine::Runtime& rt = host.runtime();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::SceneLoader& loader = host.scenes();
    // Layer masks in content are read against the world's layers.
    assets.SetLayerNames(&host.physics().layers());
    host.audio().LoadMixer("Audio/Mixer.json");
    if (_options.safeArea)
        host.screen().SetSimulatedSafeArea(*_options.safeArea);
    // A scripted run's gamepads are the script's; none is opened.
    if (_script)
        host.input().SetScriptedDevices(true);
    // The command line counts frames from 0; the runtime's first frame is 1.
    if (!_options.screenshot.empty())
        host.renderer().ScheduleScreenshot(_options.screenshot, _options.screenshotFrame + 1);

    // Every sprite the content names is painted (or read from a PNG) before any scene loads.
    _sprites = std::make_unique<engine::render::SpriteCatalogue>();
    Art::ProceduralArt::Install(*_sprites, assets);

    // The outermost scope: engine services every scene may ask for.
    _appScope = std::make_unique<engine::di::Container>();
    _appScope->BindInstance(rt);
    _appScope->BindInstance(registry);
    _appScope->BindInstance(assets);
    _appScope->BindInstance(loader);
    _appScope->BindInstance(host.preferences());
    _appScope->BindInstance(host.audio());
    _appScope->BindInstance(host.input());
    _appScope->BindInstance(host.physics());
    _appScope->BindInstance(host.events());
    _appScope->BindInstance(host.renderer());
    _appScope->BindInstance(*_sprites);
    _appScope->BindInstance(_summary);
    _appScope->BindInstance(_options);
    _appScope->BindInstance(_gameOptions);
    _appScope->Build();

    engine::host::RegisterEngineContent(registry, assets);
    RegisterGameContent(registry, assets);

    try {
        engine::Scene* start = nullptr;
        if (!_options.scene.empty()) {
            loader.beforeRelease = [](engine::Scene& scene) {
                for (auto& root : scene.roots())
                    if (root->tag() == kStartupFlowTag)
                        root->SetActive(false);
            };
        }
        if (assets.Exists(std::string("Scenes/") + kStartScene)) {
            start = &loader.LoadScene(kStartScene, _appScope.get(), true);
        } else {
            start = &rt.CreateScene(kStartScene, true);
        }
        loader.beforeRelease = nullptr;
        _summary.Append("scenes_loaded", start->name());
        if (_gameOptions.autoplay)
            _bot.emplace(rt);
        if (!_options.scene.empty()) {
            if (engine::di::Container* projectScope = loader.ScopeOf(*start))
                PrepareDirectSceneRun(*projectScope);
            engine::Scene& content = loader.LoadScene(_options.scene, loader.ScopeOf(*start));
            _summary.Append("scenes_loaded", content.name());
        }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void GameApp::HandleEvent(const SDL_Event& event) {
    engine::Runtime& rt = _host->runtime();
    if (_recorder)
        _recorder->Record(rt.time().frameCount + 1, event);
    _host->input().HandleEvent(event);
    _host->events().QueueSdlEvent(event);
    switch (event.type) {
        case SDL_QUIT:
            rt.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            rt.SendAppPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            rt.SendAppPause(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                rt.SendAppFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                rt.SendAppFocus(false);
            break;
        default:
            break;
    }
}

void GameApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A scripted run takes its input from the script alone.
        if (_script && event.type != SDL_QUIT)
            continue;
        HandleEvent(event);
    }
    if (_script)
        for (const SDL_Event& e : _script->Due(_host->runtime().time().frameCount + 1)) {
            // A replayed resize resizes the window, which the renderer reads the screen from.
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                SDL_SetWindowSize(_host->renderer().window().sdlWindow(), e.window.data1,
                                  e.window.data2);
            HandleEvent(e);
        }
    // The bot's touches take the same way as a finger's.
    if (_bot)
        for (const SDL_Event& e : _bot->NextEvents()) HandleEvent(e);
}

#if defined(__EMSCRIPTEN__)
namespace {
// The one game of the page, for the browser's frame calls and the page's questions.
GameApp* g_pageApp = nullptr;
}  // namespace

void GameApp::BrowserFrame(void* app) {
    auto* self = static_cast<GameApp*>(app);
    if (!self->Frame()) {
        emscripten_cancel_main_loop();
        self->Finish();
        g_pageApp = nullptr;
    }
}

// What the page may ask the running game (its test does).
extern "C" {

/// Frames run so far.
EMSCRIPTEN_KEEPALIVE double siege_frame_count() {
    return g_pageApp ? static_cast<double>(g_pageApp->FrameCount()) : 0.0;
}

/// Where an object of a loaded scene stands, as "[x, y]"; "null" when there is none.
EMSCRIPTEN_KEEPALIVE const char* siege_object_position(const char* scene, const char* path) {
    static std::string answer;
    answer = "null";
    if (g_pageApp)
        if (const engine::GameObject* object = g_pageApp->FindObject(scene, path)) {
            engine::Vec3 at = object->transform().position();
            answer = nlohmann::json::array({at.x, at.y}).dump();
        }
    return answer.c_str();
}
}
#endif

int GameApp::Run() {
    _frameClock.last = engine::FramePacer::Clock::now();
#if defined(__EMSCRIPTEN__)
    // The browser calls each frame at its display's pace. This call does not return: the
    // stack (and so this object) stays as it is while the page runs.
    g_pageApp = this;
    emscripten_set_main_loop_arg(&GameApp::BrowserFrame, this, 0, true);
    return 0;
#else
    engine::Runtime& rt = _host->runtime();
    while (Frame()) {
        // Real-time runs keep to the target frame rate (with vsync off after start-up nothing
        // else holds them to it); fixed-step runs go as fast as they can.
        if (_options.fixedDt <= 0 && !_options.headless)
            std::this_thread::sleep_for(_frameClock.pacer.NextWait(
                _frameClock.begin, engine::FramePacer::Clock::now(), rt.app().targetFrameRate));
    }
    return Finish();
#endif
}

bool GameApp::Frame() {
    engine::Runtime& rt = _host->runtime();
    using clock = engine::FramePacer::Clock;
    if (rt.quitRequested() || (_options.frames >= 0 && rt.time().frameCount >= _options.frames))
        return false;
    auto begin = clock::now();
    _frameClock.begin = begin;
    PumpEvents();
    if (rt.quitRequested()) {
        if (_recorder)
            _recorder->Flush();
        return false;
    }
    const long long frame = rt.time().frameCount + 1;
    float dt;
    std::optional<float> scripted = _script ? _script->FrameTime(frame) : std::nullopt;
    if (_options.fixedDt > 0) {
        dt = static_cast<float>(_options.fixedDt);
    } else if (scripted) {
        dt = *scripted;
    } else {
        dt = std::chrono::duration<float>(begin - _frameClock.last).count();
        if (rt.time().frameCount == 0)
            dt = 1.0f / 60.0f;
    }
    _frameClock.last = begin;
    if (_recorder) {
        // A real-time run's frames differ in length; a replay needs each one's.
        if (_options.fixedDt <= 0)
            _recorder->RecordFrameTime(frame, dt);
        // Out before the frame runs, so a frame that crashes leaves its input behind.
        _recorder->Flush();
    }
    rt.Step(dt);
    if (_prefetch && rt.time().frameCount == 1) {
        // The start-up has taken what it reads; what was read ahead and never asked for goes,
        // freed by the reading thread, which then ends by itself (let go at shutdown).
        _host->assets().UsePrefetch(nullptr);
        _prefetch->Release();
    }
    if (_timeline)
        _timeline->Advance(rt.time().time, _summary);
    SampleMemory(false);

    double ms = std::chrono::duration<double, std::milli>(clock::now() - begin).count();
    _frameClock.msSum += ms;
    _frameClock.msMax = std::max(_frameClock.msMax, ms);
    ++_frameClock.measured;
    return true;
}

long long GameApp::FrameCount() const {
    return _host ? _host->runtime().time().frameCount : 0;
}

const engine::GameObject* GameApp::FindObject(std::string_view scene, std::string_view path) const {
    if (!_host)
        return nullptr;
    const engine::Scene* found = _host->runtime().FindScene(scene);
    return found ? found->Find(path) : nullptr;
}

int GameApp::Finish() {
    const FrameClock& c = _frameClock;
    _summary.Set("frame_ms_mean", c.measured ? c.msSum / static_cast<double>(c.measured) : 0.0);
    _summary.Set("frame_ms_max", c.msMax);
    long long lastFrame = FrameCount();
    _summary.Set("state_fingerprint", StateFingerprint());
    SampleMemory(true);
    bool recorded = true;
    if (_recorder)
        recorded = _recorder->Close("the run ended after frame " + std::to_string(lastFrame));
    Shutdown();
    if (!_options.screenshot.empty()) {
        std::error_code ec;
        if (_options.screenshotFrame + 1 <= lastFrame &&
            !std::filesystem::exists(_options.screenshot, ec)) {
            std::fprintf(stderr, "station-siege: screenshot %s was not written\n",
                         _options.screenshot.c_str());
            return 1;
        }
    }
    if (!_options.stats.empty()) {
        std::string error;
        if (!WriteStats(error)) {
            std::fprintf(stderr, "station-siege: %s\n", error.c_str());
            return 1;
        }
    }
    if (!recorded) {
        std::fprintf(stderr, "station-siege: input recording incomplete: %s\n",
                     _recorder->error().c_str());
        return 1;
    }
    return 0;
}

void GameApp::Shutdown() {
    if (_shutDown)
        return;
    _shutDown = true;
    if (_host) {
        engine::Runtime& rt = _host->runtime();
        rt.SendAppQuit();
        _summary.Set("frames", rt.time().frameCount);
        _summary.Set("game_seconds", rt.time().time);
        _summary.Set("unscaled_seconds", rt.time().unscaledTime);
        _host->preferences().Save();
        _host.reset();
    }
    _prefetch.reset();
    _appScope.reset();
    _sprites.reset();
    if (_sdlStarted)
        SDL_Quit();
    _sdlStarted = false;
}

std::string GameApp::RecordingHeader() const {
    const platform::LaunchOptions& o = _options;
    std::string replay = "station-siege --input-script FILE --seed " + std::to_string(o.seed);
    if (o.fixedDt > 0)
        replay += fmt::format(" --fixed-dt {}", o.fixedDt);
    replay += fmt::format(" --window {}x{}", o.windowWidth, o.windowHeight);
    if (o.safeArea)
        replay += fmt::format(" --safe-area {},{},{},{}", o.safeArea->x, o.safeArea->y,
                              o.safeArea->width, o.safeArea->height);
    if (!o.scene.empty())
        replay += " --scene " + o.scene;
    if (_gameOptions.onlineServices != "ok")
        replay += " --online-services " + _gameOptions.onlineServices;
    return "station-siege input recording\n"
           "replay: " +
           replay +
           "\n"
           "from the data folder (save and preferences) as this run found it" +
           (o.fixedDt > 0 ? "" : "; every frame's length is recorded");
}

std::string GameApp::StateFingerprint() const {
    // FNV-1a over the scenes in load order and their objects depth first.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 1099511628211ull;
        }
    };
    if (!_host)
        return "";
    std::vector<const engine::GameObject*> stack;
    for (const auto& scene : _host->runtime().scenes()) {
        mix(scene->name().data(), scene->name().size());
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            const engine::GameObject* object = stack.back();
            stack.pop_back();
            // What is out of play may lie anywhere: a headless run lays out no hidden screen.
            if (!object->activeInHierarchy())
                continue;
            mix(object->name().data(), object->name().size());
            const engine::Vec3 at = object->transform().position();
            const float place[] = {at.x, at.y, at.z, object->transform().rotation()};
            mix(place, sizeof place);
            for (int i = object->childCount() - 1; i >= 0; --i)
                stack.push_back(&object->GetChild(i));
        }
    }
    return fmt::format("{:016x}", hash);
}

void GameApp::SampleMemory(bool atEnd) {
    if (!_host)
        return;
    double now = _host->runtime().time().unscaledTime;
    if (!atEnd && now < _nextMemorySample)
        return;
    std::optional<platform::ResidentMemory> memory = platform::ReadResidentMemory();
    if (!memory)
        return;
    if (atEnd) {
        _summary.Set("resident_kb_end", memory->currentKb);
        _summary.Set("resident_kb_peak", memory->peakKb);
        _summary.Set("anonymous_kb_end", memory->anonymousKb);
    } else {
        _summary.Append("anonymous_kb_by_minute", memory->anonymousKb);
        _nextMemorySample += 60;
    }
}

bool GameApp::WriteStats(std::string& error) {
    // The counts first, then whatever the game fed, in the order it was fed.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const char* key : {"frames", "game_seconds", "unscaled_seconds"})
        out[key] = _summary.data()[key];
    for (auto it = _summary.data().begin(); it != _summary.data().end(); ++it)
        if (!out.contains(it.key()))
            out[it.key()] = it.value();
    // Written whole or not at all: a failed write keeps the stats of the run before.
    const std::string text =
        StatsText(out, _timeline ? _timeline->ToJson() : nlohmann::ordered_json()) + "\n";
    if (!engine::platform::WriteFileAtomically(_options.stats, text, error)) {
        error = "stats file not written: " + error;
        return false;
    }
    return true;
}

#include "Core/Managers/SceneLoadManager.h"

#include <algorithm>
#include <exception>

#include "engine/async/Wait.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"

namespace Core::Managers {

namespace {
// What a refused request answers: a task that has already ended.
engine::async::Task<void> Ended() {
    engine::async::TaskCompletionSource<void> done;
    done.TrySetResult();
    return done.GetTask();
}
}  // namespace

void SceneLoadManager::Construct(engine::content::SceneLoader& sceneLoader,
                                 engine::RunSummary& runSummary) {
    _sceneLoader = &sceneLoader;
    _runSummary = &runSummary;
}

float SceneLoadManager::NormalizedProgress(float progress) {
    return std::clamp(progress / kActivationProgress, 0.0f, 1.0f);
}

void SceneLoadManager::ReportProgress(float progress) {
    if (OnSceneLoadProgressUpdated.HasSubscribers())
        OnSceneLoadProgressUpdated.Invoke(NormalizedProgress(progress));
}

bool SceneLoadManager::StillHere(const std::weak_ptr<const int>& alive) const {
    return !alive.expired() && gameObject().scene().isLoaded();
}

engine::async::Task<void> SceneLoadManager::LoadScene(std::string scene, std::string fallback) {
    if (_isLoadingScene) {
        engine::log::Warning("Scene loading in progress");
        return Ended();
    }
    if (scene == _currentlyLoadedScene) {
        engine::log::Warning("Scene " + scene + " already loaded");
        return Ended();
    }
    return Load(std::move(scene), std::move(fallback), _life);
}

engine::async::Task<void> SceneLoadManager::Load(std::string scene, std::string fallback,
                                                 std::weak_ptr<const int> alive) {
    _isLoadingScene = true;
    OnSceneLoadStarted.Invoke();

    const std::string previous = _currentlyLoadedScene;
    if (!_currentlyLoadedScene.empty()) {
        engine::Scene* old = _currentScene;
        _currentScene = nullptr;
        if (old) {
            engine::Runtime& rt = runtime();
            rt.UnloadScene(*old);
            // Inside a frame the scene goes at the frame's end; the new one is built after.
            co_await engine::async::WaitUntil(engine::async::Scheduler::Of(rt), [&rt, old] {
                return std::none_of(rt.scenes().begin(), rt.scenes().end(),
                                    [old](const auto& s) { return s.get() == old; });
            });
            if (!StillHere(alive))
                co_return;
        }
        _currentlyLoadedScene.clear();
    }

    std::string shown = scene;
    engine::Scene* loaded = TryLoad(scene);
    if (!loaded) {
        // Back to where the player was, or somewhere to start from; each is tried once.
        shown = !previous.empty() ? previous : fallback;
        if (!shown.empty() && shown != scene)
            loaded = TryLoad(shown);
        runtime().SetTimeScale(1.0f);
    }

    ReportProgress(1.0f);
    OnSceneLoadFinished.Invoke();
    _isLoadingScene = false;
    if (!loaded)
        co_return;
    _currentlyLoadedScene = shown;
    _currentScene = loaded;
    if (_runSummary)
        _runSummary->Append("scenes_loaded", shown);
}

engine::Scene* SceneLoadManager::TryLoad(const std::string& scene) {
    try {
        return &LoadAndActivate(scene);
    } catch (const std::exception& e) {
        engine::log::Error("Scene {0} could not be loaded: {1}", scene, e.what());
    } catch (...) {
        engine::log::Error("Scene {0} could not be loaded", scene);
    }
    return nullptr;
}

engine::Scene& SceneLoadManager::LoadAndActivate(const std::string& scene) {
    // Content scenes hang under the project scope: the scope of the scene this manager is in.
    engine::di::Container* parent = _sceneLoader->ScopeOf(gameObject().scene());
    if (!parent)
        parent = _sceneLoader->projectScope();
    // The loader reads and builds a scene in one go, so its background part is done by the
    // time it could be polled; what remains is the activation, which builds the scene's scope
    // and creates its components.
    ReportProgress(kActivationProgress);
    return _sceneLoader->LoadScene(scene, parent);
}

}  // namespace Core::Managers

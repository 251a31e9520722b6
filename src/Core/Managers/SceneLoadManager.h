#pragma once
// Shows one content scene beside the start scene: a load first unloads the content scene this
// manager loaded before, then loads the new one with its own service scope under the project
// scope. One load runs at a time; start, progress and end are announced through events.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class RunSummary;
class Scene;
}  // namespace engine
namespace engine::content {
class SceneLoader;
}

namespace Core::Managers {

/// Instance of the project scope, placed on the start scene.
class SceneLoadManager : public engine::Component {
public:
    /// Progress the loader reports once a scene's data is in and only its activation is left.
    static constexpr float kActivationProgress = 0.9f;

    /// Raised when a load begins.
    engine::Event<> OnSceneLoadStarted;
    /// Raised with the load's progress from 0 to 1; 1 comes last, just before the end.
    engine::Event<float> OnSceneLoadProgressUpdated;
    /// Raised when a load has ended (before another load may start).
    engine::Event<> OnSceneLoadFinished;

    /// Collaborators, given by the container. Every scene loaded is added to the run
    /// summary's "scenes_loaded".
    void Construct(engine::content::SceneLoader& sceneLoader, engine::RunSummary& runSummary);

    /// Loads `scene` in place of the content scene on show. Refused with a warning, and ended
    /// at once, while another load runs ("Scene loading in progress") or when that scene is
    /// already on show ("Scene NAME already loaded").
    ///
    /// A load that fails is logged once ("Scene NAME could not be loaded: why") and the game
    /// is put back in a state it can go on from: the scene that was on show is loaded again,
    /// or `fallback` when there was none, and the time scale is set back to 1, since whatever
    /// paused the game belonged to the scene that was left. The load then ends as any other
    /// (the end is announced, so the overlay goes); the task itself never fails.
    engine::async::Task<void> LoadScene(std::string scene, std::string fallback = {});

    /// The content scene this manager loaded last; empty at start and between an unload and
    /// the end of the next load.
    const std::string& CurrentlyLoadedScene() const { return _currentlyLoadedScene; }
    bool IsLoadingScene() const { return _isLoadingScene; }

    /// The loader's progress as shown to the player: scaled so that the activation threshold
    /// reads as complete, and held to [0, 1].
    static float NormalizedProgress(float progress);

private:
    engine::async::Task<void> Load(std::string scene, std::string fallback,
                                   std::weak_ptr<const int> alive);
    engine::Scene& LoadAndActivate(const std::string& scene);
    engine::Scene* TryLoad(const std::string& scene);
    void ReportProgress(float progress);
    bool StillHere(const std::weak_ptr<const int>& alive) const;

    engine::content::SceneLoader* _sceneLoader = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    std::string _currentlyLoadedScene;
    engine::Scene* _currentScene = nullptr;
    bool _isLoadingScene = false;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Core::Managers

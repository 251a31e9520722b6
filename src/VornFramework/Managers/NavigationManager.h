#pragma once
// Turns the application's three load requests into scene loads. After the gameplay or the
// lobby has loaded (or the load was refused), game time runs at normal speed again, so a game
// left paused resumes in the scene that follows. A scene that fails to load puts the one that
// was on show back, or the lobby when there was none.
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace engine {
class Runtime;
}
namespace engine::di {
class SignalBus;
}
namespace Core::Managers {
class SceneLoadManager;
}

namespace VornFramework::Managers {

/// Single service of the project scope, listed under IInitializable and IDisposable.
class NavigationManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    /// The runtime is where the time scale is set.
    NavigationManager(Core::Managers::SceneLoadManager& sceneLoadManager,
                      engine::di::SignalBus& signalBus, engine::Runtime& runtime);

    /// Container hook, once the project scope is built: listens for the load signals.
    void Initialize() override;
    /// Container hook, when the project scope ends: stops listening.
    void Dispose() override;

    void OnOpenGameplay();
    void OnOpenLobby();
    void OnOpenWelcomeScreen();

private:
    engine::async::Task<void> Open(std::string_view scene, bool resumeTime,
                                   std::weak_ptr<const int> alive);

    Core::Managers::SceneLoadManager& _sceneLoadManager;
    engine::di::SignalBus& _signalBus;
    engine::Runtime& _runtime;
    engine::async::Task<void> _lastOpen;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace VornFramework::Managers

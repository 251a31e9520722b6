#pragma once
// Fills the project scope, which lives for the whole run: the start scene's service
// components as instances, then the saved game's, the game's and the global services, and
// last the signal bus with every signal declared.
#include "engine/content/FieldVisitor.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Component.h"

namespace Core::Managers {
class ApplicationLifecycleManager;
class ApplicationEventsManager;
class GameClockManager;
class SceneLoadManager;
class AssetManager;
namespace Analytics {
class OrvelAuthenticationManager;
}
namespace Audio {
class AudioManager;
}
namespace Pooling {
class ObjectPoolManager;
}
}  // namespace Core::Managers
namespace Core::StateMachine {
class StateMachineUpdater;
}
namespace Core::Input {
class InputManager;
}

namespace VornFramework::Installers {

/// Placed on the start scene; the loader calls it when it builds that scene's scope.
class ProjectContextInstaller : public engine::Component, public engine::content::IInstaller {
public:
    /// Editor: the service components of the start scene, each registered as an instance.
    Core::Managers::ApplicationLifecycleManager* applicationLifecycleManager = nullptr;
    Core::Managers::ApplicationEventsManager* applicationEventsManager = nullptr;
    Core::Managers::GameClockManager* gameClockManager = nullptr;
    Core::Managers::Pooling::ObjectPoolManager* objectPoolManager = nullptr;
    Core::Managers::SceneLoadManager* sceneLoadManager = nullptr;
    Core::Input::InputManager* inputManager = nullptr;
    Core::Managers::Audio::AudioManager* audioManager = nullptr;
    Core::Managers::AssetManager* assetManager = nullptr;
    Core::Managers::Analytics::OrvelAuthenticationManager* orvelAuthenticationManager = nullptr;
    Core::StateMachine::StateMachineUpdater* stateMachineUpdater = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Registers the project services in order. Throws std::runtime_error naming the first
    /// editor field left empty, which fails the start scene's load.
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace VornFramework::Installers

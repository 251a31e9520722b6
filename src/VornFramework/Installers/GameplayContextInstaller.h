#pragma once
// Fills the gameplay scene's scope, a child of the project scope that ends with the scene.
#include "engine/content/FieldVisitor.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Component.h"

namespace Core::Managers::Pooling {
class ResourcesPoolManager;
class EnemiesPoolManager;
class CarPoolManager;
class BulletPoolManager;
}  // namespace Core::Managers::Pooling

class TrafficManager;
class WallManager;

namespace VornFramework::Managers {
class GameplayViewManager;
}
namespace VornFramework::Managers::Gameplay {
class BulletManager;
class EnemiesManager;
class GameplayCameraManager;
class PlayerManager;
class ReroruVararivSettings;
class ResourcesManager;
}  // namespace VornFramework::Managers::Gameplay

namespace VornFramework::Gameplay {
class VirtualJoystickController;
class WeaponManager;
}  // namespace VornFramework::Gameplay
namespace VornFramework::Gameplay::Session {
class GameplayManager;
}
namespace VornFramework::Data {
class TemplateManager;
}

namespace VornFramework::Installers {

/// Placed on the gameplay scene; the loader calls it when it builds that scene's scope.
class GameplayContextInstaller : public engine::Component, public engine::content::IInstaller {
public:
    /// Editor: the scene's services, each registered as an instance, in this order.
    Managers::Gameplay::ResourcesManager* resourcesManager = nullptr;
    WallManager* wallManager = nullptr;
    Core::Managers::Pooling::ResourcesPoolManager* resourcesPoolManager = nullptr;
    Gameplay::Session::GameplayManager* gameplayManager = nullptr;
    TrafficManager* trafficManager = nullptr;
    /// Editor: the template variants' asset.
    Data::TemplateManager* templateManager = nullptr;
    Core::Managers::Pooling::EnemiesPoolManager* enemiesPoolManager = nullptr;
    Core::Managers::Pooling::CarPoolManager* carPoolManager = nullptr;
    Core::Managers::Pooling::BulletPoolManager* bulletPoolManager = nullptr;
    Managers::Gameplay::BulletManager* bulletManager = nullptr;
    Managers::Gameplay::EnemiesManager* enemiesManager = nullptr;
    Managers::Gameplay::GameplayCameraManager* gameplayCameraManager = nullptr;
    Managers::GameplayViewManager* gameplayViewManager = nullptr;
    Managers::Gameplay::PlayerManager* playerManager = nullptr;
    /// Editor: the session's settings asset.
    Managers::Gameplay::ReroruVararivSettings* reroruVararivSettings = nullptr;
    Gameplay::VirtualJoystickController* virtualJoystickController = nullptr;
    Gameplay::WeaponManager* weaponManager = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Registers the per-request state machines, then the gameplay services in order. Throws
    /// std::runtime_error naming the first editor field left empty, which fails the scene's load.
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace VornFramework::Installers

/*
 * Takes the service pointers set on the gameplay scene and binds the objects behind them in that
 * scene's container. Data moves in two steps: Fields offers each pointer to a visitor by name,
 * then InstallBindings checks and binds what the pointers hold. The pointers start null, so
 * InstallBindings throws unless they were filled first. The services are existing objects, whereas
 * the state managers bound ahead of them are built on request.
 */
#include "VornFramework/Installers/GameplayContextInstaller.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Managers/Pooling/BulletPoolManager.h"
#include "Core/Managers/Pooling/CarPoolManager.h"
#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "Station/TrafficManager.h"
#include "Station/WallManager.h"
#include "VornFramework/Data/TemplateManager.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickController.h"
#include "VornFramework/Gameplay/Session/GameplayManager.h"
#include "VornFramework/Gameplay/Weapons/WeaponManager.h"
#include "VornFramework/Installers/GameplayStateManagers.h"
#include "VornFramework/Managers/Gameplay/BulletManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivSettings.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "VornFramework/Managers/GameplayViewManager.h"
// The collaborators of the services bound here: their injection needs them complete.
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Installers {

namespace {
// The check comes first because the pointer is dereferenced to bind it. T is deduced from the
// pointer's declared type, so the service is bound as that class. With wallManager empty, the
// message reads: GameplayContextInstaller: 'wallManager' is not set.
template <class T>
void BindGameplayRequired(engine::di::Container& container, T* instance, const char* field) {
    if (!instance)
        throw std::runtime_error(std::string("GameplayContextInstaller: '") + field +
                                 "' is not set");
    container.BindInstance(*instance);
}
}  // namespace

// Each string matches its member and the name that InstallBindings puts in its error. Renaming a
// string also means changing the content that stores it. A new service needs a pointer in the
// class, a line here and a line in InstallBindings; without the line here the visitor is never
// offered the pointer.
void GameplayContextInstaller::Fields(engine::content::FieldVisitor& v) {
    v.Field("resourcesManager", resourcesManager);
    v.Field("wallManager", wallManager);
    v.Field("resourcesPoolManager", resourcesPoolManager);
    v.Field("gameplayManager", gameplayManager);
    v.Field("trafficManager", trafficManager);
    v.Field("templateManager", templateManager);
    v.Field("enemiesPoolManager", enemiesPoolManager);
    v.Field("carPoolManager", carPoolManager);
    v.Field("bulletPoolManager", bulletPoolManager);
    v.Field("bulletManager", bulletManager);
    v.Field("enemiesManager", enemiesManager);
    v.Field("gameplayCameraManager", gameplayCameraManager);
    v.Field("gameplayViewManager", gameplayViewManager);
    v.Field("playerManager", playerManager);
    v.Field("reroruVararivSettings", reroruVararivSettings);
    v.Field("virtualJoystickController", virtualJoystickController);
    v.Field("weaponManager", weaponManager);
}

// Stops at the first null pointer and undoes nothing: if wallManager is null, the state managers
// and resourcesManager are already bound, and the services listed after wallManager are not.
void GameplayContextInstaller::InstallBindings(engine::di::Container& container) {
    // Every player, enemy, weapon, car and the session's driver gets a machine of its own.
    InstallGameplayStateManagers(container);
    // Then the scene's services, in the order the session relies on.
    BindGameplayRequired(container, resourcesManager, "resourcesManager");
    BindGameplayRequired(container, wallManager, "wallManager");
    BindGameplayRequired(container, resourcesPoolManager, "resourcesPoolManager");
    BindGameplayRequired(container, gameplayManager, "gameplayManager");
    BindGameplayRequired(container, trafficManager, "trafficManager");
    // TemplateManager is registered as a data-asset type, not a component, yet it is checked and
    // bound like the others; the same holds for ReroruVararivSettings below.
    BindGameplayRequired(container, templateManager, "templateManager");
    BindGameplayRequired(container, enemiesPoolManager, "enemiesPoolManager");
    BindGameplayRequired(container, carPoolManager, "carPoolManager");
    BindGameplayRequired(container, bulletPoolManager, "bulletPoolManager");
    BindGameplayRequired(container, bulletManager, "bulletManager");
    BindGameplayRequired(container, enemiesManager, "enemiesManager");
    BindGameplayRequired(container, gameplayCameraManager, "gameplayCameraManager");
    BindGameplayRequired(container, gameplayViewManager, "gameplayViewManager");
    BindGameplayRequired(container, playerManager, "playerManager");
    BindGameplayRequired(container, reroruVararivSettings, "reroruVararivSettings");
    BindGameplayRequired(container, virtualJoystickController, "virtualJoystickController");
    BindGameplayRequired(container, weaponManager, "weaponManager");
}

}  // namespace VornFramework::Installers

/*
 * Binds five state manager types so that each request builds a new one around a
 * StateMachineUpdater from the container.
 */
#include "VornFramework/Installers/GameplayStateManagers.h"

#include <memory>

#include "Core/StateMachine/StateMachineUpdater.h"
#include "Station/CarStateManager.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateManager.h"
#include "VornFramework/Gameplay/Weapons/WeaponStateManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateManager.h"
#include "VornFramework/Managers/Gameplay/Player/PlayerStateManager.h"
#include "engine/di/Container.h"

namespace VornFramework::Installers {

namespace {
// T must be constructible from a StateMachineUpdater. Two weapons that each ask for a
// WeaponStateManager get two objects, each given the updater the container resolves.
template <class T>
void BindMachine(engine::di::Container& container) {
    container.BindPerRequest<T>([](engine::di::Container& c) {
        return std::make_unique<T>(c.Resolve<Core::StateMachine::StateMachineUpdater>());
    });
}
}  // namespace

// GameplayContextInstaller calls this before it binds the scene's services.
void InstallGameplayStateManagers(engine::di::Container& container) {
    BindMachine<Managers::Gameplay::PlayerStateManager>(container);
    BindMachine<Managers::Gameplay::EnemyStateManager>(container);
    BindMachine<Gameplay::WeaponStateManager>(container);
    BindMachine<CarStateManager>(container);
    BindMachine<Gameplay::Session::ReroruVararivStateManager>(container);
}

}  // namespace VornFramework::Installers

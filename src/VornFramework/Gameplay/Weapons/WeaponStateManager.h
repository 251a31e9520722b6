#pragma once
// A weapon's machine; a fresh one per weapon, made by the gameplay scene's scope.
#include "Core/StateMachine/StateManager.h"
#include "VornFramework/Gameplay/Weapons/WeaponTypes.h"

namespace VornFramework::Gameplay {

class WeaponStateManager : public Core::StateMachine::StateManager<WeaponStateType> {
public:
    explicit WeaponStateManager(Core::StateMachine::StateMachineUpdater& stateMachineUpdater)
        : StateManager(stateMachineUpdater) {}
};

}  // namespace VornFramework::Gameplay

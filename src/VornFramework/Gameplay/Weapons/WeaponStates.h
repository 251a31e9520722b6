#pragma once
// A weapon's six states. Looking for a target runs every frame; the shots, the reload and the
// melee step run every physics step.
#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "Core/StateMachine/IUpdateableState.h"
#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Weapons/WeaponTypes.h"

namespace VornFramework::Gameplay {

class Weapon;

class WeaponBaseState : public Core::StateMachine::State<WeaponStateType> {
public:
    WeaponBaseState(Core::StateMachine::IStateManager<WeaponStateType>& stateManager,
                    WeaponStateType stateType, Gameplay::Weapon& weapon)
        : State(stateManager, stateType), Weapon(weapon) {}

protected:
    Gameplay::Weapon& Weapon;
};

class WeaponLookingForTargetState : public WeaponBaseState,
                                    public Core::StateMachine::IUpdateableState {
public:
    using WeaponBaseState::WeaponBaseState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _timeInState = 0;
    bool _rotationDefaulted = false;
};

class WeaponShootingState : public WeaponBaseState,
                            public Core::StateMachine::IPhysicsUpdateableState {
public:
    using WeaponBaseState::WeaponBaseState;
    void OnPhysicsUpdate() override;
};

class WeaponContinousShootingState : public WeaponBaseState,
                                     public Core::StateMachine::IPhysicsUpdateableState {
public:
    using WeaponBaseState::WeaponBaseState;
    void OnEnter() override;
    void OnPhysicsUpdate() override;

private:
    bool _isShooting = false;
};

class WeaponReloadState : public WeaponBaseState,
                          public Core::StateMachine::IPhysicsUpdateableState {
public:
    using WeaponBaseState::WeaponBaseState;
    void OnEnter() override;
    void OnPhysicsUpdate() override;

private:
    float _currentReloadTime = 0;
};

class WeaponMeleeAttackState : public WeaponBaseState,
                               public Core::StateMachine::IPhysicsUpdateableState {
public:
    using WeaponBaseState::WeaponBaseState;
    void OnPhysicsUpdate() override;
};

/// A slot without a weapon: nothing happens until one is equipped.
class WeaponUnequippedState : public Core::StateMachine::State<WeaponStateType> {
public:
    WeaponUnequippedState(Core::StateMachine::IStateManager<WeaponStateType>& stateManager,
                          WeaponStateType stateType)
        : State(stateManager, stateType) {}
};

}  // namespace VornFramework::Gameplay

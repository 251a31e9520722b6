#include "VornFramework/Gameplay/Weapons/WeaponStates.h"

#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Gameplay/Weapons/WeaponData.h"
#include "engine/core/Runtime.h"

namespace VornFramework::Gameplay {

namespace {
constexpr float kReloadSlack = 1e-4f;
}

void WeaponLookingForTargetState::OnEnter() {
    _timeInState = 0;
    _rotationDefaulted = false;
    Weapon.ClearTarget();
}

void WeaponLookingForTargetState::OnUpdate() {
    _timeInState += Weapon.runtime().time().deltaTime;
    Weapon.FindClosestTarget(_rotationDefaulted, _timeInState);
}

void WeaponShootingState::OnPhysicsUpdate() {
    // Every shot waits for its whole turn, also when the hand already points at the target.
    if (!Weapon.isRotating())
        Weapon.Shoot();
}

void WeaponContinousShootingState::OnEnter() {
    _isShooting = false;
}

void WeaponContinousShootingState::OnPhysicsUpdate() {
    if (Weapon.isRotating() || _isShooting)
        return;
    Weapon.ShootContinously();
    _isShooting = true;
}

void WeaponReloadState::OnEnter() {
    _currentReloadTime = 0;
}

void WeaponReloadState::OnPhysicsUpdate() {
    _currentReloadTime += Weapon.runtime().time().fixedDeltaTime;
    // Only range data has a reload; anything else looks again at once. The steps' sum is
    // let off a rounding error, so 25 steps of 0.02 make half a second.
    auto* range = dynamic_cast<const RangeTypeWeaponData*>(Weapon.CurrentData());
    if (!range || _currentReloadTime >= range->shootIntervalInSeconds - kReloadSlack)
        StateManager().SwitchState(WeaponStateType::LookingForTarget);
}

void WeaponMeleeAttackState::OnPhysicsUpdate() {
    StateManager().SwitchState(WeaponStateType::Reload);
}

}  // namespace VornFramework::Gameplay

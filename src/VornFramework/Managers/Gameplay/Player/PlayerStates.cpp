/*
 * Idle and Move share the gathering, done on each update, and differ in who sets the velocity:
 * Idle zeroes it every time, Move leaves it to the joystick's signals. Death has no update, so
 * gathering ends with it.
 */
#include "VornFramework/Managers/Gameplay/Player/PlayerStates.h"

#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "VornFramework/Managers/Gameplay/Player.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Managers::Gameplay {

void PlayerIdleState::OnEnter() {
    if (Player.entityType == Entity::EntityType::AnimatedMove && Player.EntityAnimator)
        Player.EntityAnimator->SwitchToIdle();
}

void PlayerIdleState::OnUpdate() {
    Player.SetVelocity({0, 0});
    Player.LookForResources();
}

PlayerMoveState::~PlayerMoveState() {
    EndDirectionSubscription();
}

void PlayerMoveState::OnEnter() {
    if (Player.EntityAnimator)
        Player.EntityAnimator->SetIsMoving(true, 1);
    // Needs Construct to have supplied the bus. The subscription lasts until the exit, or until
    // EndDirectionSubscription is called for a player destroyed while moving.
    _signalBus->Subscribe<Signals::HandleMoveSignal>(this, &PlayerMoveState::OnJoystickHandleMove);
}

void PlayerMoveState::OnUpdate() {
    Player.LookForResources();
}

void PlayerMoveState::OnExit() {
    if (Player.EntityAnimator)
        Player.EntityAnimator->SetIsMoving(false, 1);
    // The last velocity is left as it is; Idle's next update zeroes it.
    EndDirectionSubscription();
}

void PlayerMoveState::EndDirectionSubscription() {
    // The destructor also comes through here, possibly for a state that never received a bus.
    if (_signalBus)
        _signalBus->TryUnsubscribe<Signals::HandleMoveSignal>(
            this, &PlayerMoveState::OnJoystickHandleMove);
}

void PlayerMoveState::OnJoystickHandleMove(const Signals::HandleMoveSignal& data) {
    engine::Vec2 direction = data.HandleDirection();
    // Faces left only for a direction strictly to the left; straight up or down faces right.
    Player.SwitchPlayerArt(direction.x < 0);
    // The body keeps this velocity until the next direction arrives.
    Player.SetVelocity(direction * _playerSpeed);
}

void PlayerDeathState::OnEnter() {
    Player.Kill();
}

}  // namespace VornFramework::Managers::Gameplay

#pragma once
// The player character's three states. Idle stands still and gathers; Move follows the
// joystick's direction and gathers; Death marks the player dead.
#include "Core/StateMachine/IUpdateableState.h"
#include "Core/StateMachine/State.h"
#include "VornFramework/Managers/Gameplay/AnimationTriggerType.h"
#include "VornFramework/Managers/Gameplay/Player/PlayerStateType.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Signals {
class HandleMoveSignal;
}

namespace VornFramework::Managers::Gameplay {

class Player;

class PlayerBaseState : public Core::StateMachine::State<PlayerStateType> {
public:
    PlayerBaseState(Core::StateMachine::IStateManager<PlayerStateType>& stateManager,
                    PlayerStateType stateType, Gameplay::Player& player)
        : State(stateManager, stateType), Player(player) {}

    /// A moment of the player's animation; no state reacts to one.
    virtual void AnimationTrigerEvent(AnimationTriggerType /*type*/) {}

protected:
    Gameplay::Player& Player;
};

class PlayerIdleState : public PlayerBaseState, public Core::StateMachine::IUpdateableState {
public:
    using PlayerBaseState::PlayerBaseState;
    void OnEnter() override;
    /// Holds the player still and gathers the resources around it.
    void OnUpdate() override;
};

class PlayerMoveState : public PlayerBaseState,
                        public Core::StateMachine::IUpdateableState,
                        public engine::di::Injectable<PlayerMoveState> {
public:
    PlayerMoveState(Core::StateMachine::IStateManager<PlayerStateType>& stateManager,
                    PlayerStateType stateType, Gameplay::Player& player, float playerSpeed)
        : PlayerBaseState(stateManager, stateType, player), _playerSpeed(playerSpeed) {}
    ~PlayerMoveState() override;

    void Construct(engine::di::SignalBus& signalBus) { _signalBus = &signalBus; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// Stops listening to the joystick's direction (on exit, or when the player goes while
    /// still moving).
    void EndDirectionSubscription();

private:
    void OnJoystickHandleMove(const Signals::HandleMoveSignal& data);

    engine::di::SignalBus* _signalBus = nullptr;
    float _playerSpeed;
};

class PlayerDeathState : public PlayerBaseState {
public:
    using PlayerBaseState::PlayerBaseState;
    void OnEnter() override;
};

}  // namespace VornFramework::Managers::Gameplay

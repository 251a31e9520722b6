#pragma once
// The session's Playing state: the game screen and the joystick are shown, and every frame the
// state looks whether the player has died (the wall fell). Then it stops the game and hands the
// session over to Lose.
#include "Core/StateMachine/IUpdateableState.h"
#include "VornFramework/StateMachine/ReroruVararivPlayingState.h"

namespace VornFramework::StateMachine {

class ReroruVararivDefendingState : public ReroruVararivPlayingState,
                                    public Core::StateMachine::IUpdateableState,
                                    public engine::di::Injectable<ReroruVararivDefendingState> {
public:
    ReroruVararivDefendingState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData)
        : ReroruVararivPlayingState(manager, sharedData) {}

    /// Binds the pause button, shows the game screen and switches the joystick on.
    void OnEnter() override;
    /// Every frame, also while the game stands still: a dead player ends play, once.
    void OnUpdate() override;
    /// Play is over; a shake under way stops.
    void OnExit() override;

protected:
    bool IsPlayOn() const override { return _gameStateReady; }

private:
    void HandleGameLost();

    bool _gameStateReady = false;
};

}  // namespace VornFramework::StateMachine

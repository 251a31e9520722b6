#pragma once
// The base of the two states that end a session, won or lost: they keep the session's record
// and the scene's screens.
#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"
#include "VornFramework/Gameplay/Session/SharedData.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "engine/di/Container.h"

namespace VornFramework::StateMachine {

class ReroruVararivResultState
    : public Core::StateMachine::State<Gameplay::Session::ReroruVararivStateType> {
public:
    /// Collaborators, given by the container through the session's runner.
    void Construct(Managers::GameplayViewManager& gameplayViewManager) {
        _gameplayViewManager = &gameplayViewManager;
    }

protected:
    ReroruVararivResultState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData, Gameplay::Session::ReroruVararivStateType type)
        : State(manager, type), _sharedData(sharedData) {}

    Gameplay::Session::SharedData& SharedData() const { return _sharedData; }
    Managers::GameplayViewManager& GameplayViewManager() const { return *_gameplayViewManager; }

private:
    Gameplay::Session::SharedData& _sharedData;
    Managers::GameplayViewManager* _gameplayViewManager = nullptr;
};

/// A session that was won. Nothing leads there yet: the station can only fall.
class ReroruVararivWinState : public ReroruVararivResultState,
                              public engine::di::Injectable<ReroruVararivWinState> {
public:
    ReroruVararivWinState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData)
        : ReroruVararivResultState(manager, sharedData,
                                   Gameplay::Session::ReroruVararivStateType::Win) {}
};

}  // namespace VornFramework::StateMachine

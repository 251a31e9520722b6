#pragma once
// The application shows the lobby, and about one second of game time later opens the
// gameplay again.
#include "Core/StateMachine/IUpdateableState.h"
#include "Core/StateMachine/State.h"
#include "VornFramework/StateMachine/ApplicationStateType.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::StateMachine {

class ApplicationLobbyState : public Core::StateMachine::State<ApplicationStateType>,
                              public Core::StateMachine::IUpdateableState,
                              public engine::di::Injectable<ApplicationLobbyState> {
public:
    /// Seconds of game time the lobby shows before the gameplay opens again.
    static constexpr float kLobbySeconds = 1.0f;

    ApplicationLobbyState(Core::StateMachine::IStateManager<ApplicationStateType>& manager,
                          ApplicationStateType type)
        : State(manager, type) {}

    /// Collaborators, given by the container through the state machine runner; the runtime
    /// gives the frame's game time.
    void Construct(engine::di::SignalBus& signalBus, engine::Runtime& runtime);

    void OnEnter() override;
    /// Every frame while current: counts game time down, then opens the gameplay.
    void OnUpdate() override;

    float Counter() const { return _counter; }

private:
    engine::di::SignalBus* _signalBus = nullptr;
    engine::Runtime* _runtime = nullptr;
    float _counter = 0;
};

}  // namespace VornFramework::StateMachine

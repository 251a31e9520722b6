#include "VornFramework/StateMachine/ApplicationLobbyState.h"

#include "VornFramework/Signals/OpenGameplaySignal.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::StateMachine {

void ApplicationLobbyState::Construct(engine::di::SignalBus& signalBus, engine::Runtime& runtime) {
    _signalBus = &signalBus;
    _runtime = &runtime;
}

void ApplicationLobbyState::OnEnter() {
    engine::log::Info("Entered lobby state");
    _counter = kLobbySeconds;
}

void ApplicationLobbyState::OnUpdate() {
    if (_counter > 0) {
        // Game time: a paused game keeps the lobby waiting until time runs again.
        _counter -= _runtime->time().deltaTime;
        return;
    }
    // The signal switches the machine away from this state at once, so it is fired once.
    _signalBus->Fire(VornFramework::Signals::OpenGameplaySignal{});
}

}  // namespace VornFramework::StateMachine

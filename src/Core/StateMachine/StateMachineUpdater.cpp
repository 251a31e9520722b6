#include "Core/StateMachine/StateMachineUpdater.h"

namespace Core::StateMachine {

void StateMachineUpdater::OnFrame() {
    if (OnUpdate.HasSubscribers())
        OnUpdate.Invoke();
}

void StateMachineUpdater::OnPhysicsStep() {
    if (OnPhysicsUpdate.HasSubscribers())
        OnPhysicsUpdate.Invoke();
}

}  // namespace Core::StateMachine

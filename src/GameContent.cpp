#include "GameContent.h"

#include "Core/StateMachine/StateMachineUpdater.h"

void RegisterGameContent(engine::content::ComponentRegistry& registry,
                         engine::content::AssetDatabase& assets) {
    (void)assets;
    registry.Register<Core::StateMachine::StateMachineUpdater>("StateMachineUpdater");
}

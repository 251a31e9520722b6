#pragma once
// The one tick relay of every state machine in the game: it turns the engine's every-frame
// and every-physics-step hooks into two events that each initialised machine subscribes to.
// One instance lives in the project scope for the whole run.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::StateMachine {

class StateMachineUpdater : public engine::Component {
public:
    /// Raised once a frame, in the frame's every-frame phase.
    engine::Event<> OnUpdate;
    /// Raised once every physics step, before the world steps.
    engine::Event<> OnPhysicsUpdate;

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace Core::StateMachine

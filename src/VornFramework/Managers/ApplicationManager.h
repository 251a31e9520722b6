#pragma once
// Owns the application's state machine (initial launch, welcome screen, lobby, gameplay). It
// answers the three "open" requests by switching state and then asking for the matching
// scene load, whatever the switch did.
#include <memory>
#include <optional>
#include <string>

#include "Core/StateMachine/StateMachineRunner.h"
#include "VornFramework/StateMachine/ApplicationStateMachine.h"
#include "VornFramework/StateMachine/ApplicationStateType.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class RunSummary;
}
namespace engine::di {
class Container;
class SignalBus;
}  // namespace engine::di

namespace VornFramework::Managers {

/// Placed on the start scene; lives as long as the application.
class ApplicationManager : public engine::Component {
public:
    using Runner = Core::StateMachine::StateMachineRunner<StateMachine::ApplicationStateMachine,
                                                          StateMachine::ApplicationStateType>;

    /// The name of the current application state, for inspection.
    std::string currentState;

    void Fields(engine::content::FieldVisitor& v) { v.Field("currentState", currentState); }

    /// Collaborators, given by the container: a fresh machine, the scope that fills in the
    /// states, the bus, and the run summary that records every state entered.
    void Construct(std::unique_ptr<StateMachine::ApplicationStateMachine> applicationStateMachine,
                   engine::di::Container& container, engine::di::SignalBus& signalBus,
                   engine::RunSummary& runSummary);

    /// The machine; null before creation.
    StateMachine::ApplicationStateMachine* ApplicationStateMachine() const;

    void OnOpenGameplay();
    void OnOpenLobby();
    void OnOpenWelcomeScreen();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnApplicationStateChanged(StateMachine::ApplicationStateType state);

    std::unique_ptr<StateMachine::ApplicationStateMachine> _applicationStateMachine;
    std::optional<Runner> _applicationStateMachineRunner;
    engine::di::Container* _container = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    engine::Subscription _stateChangedSubscription = 0;
};

}  // namespace VornFramework::Managers

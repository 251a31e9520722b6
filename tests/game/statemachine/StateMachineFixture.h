#pragma once
// Small states and a machine that write what happens to them into one shared journal, and a
// runtime with the tick relay, stepped frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "Core/StateMachine/IUpdateableState.h"
#include "Core/StateMachine/State.h"
#include "Core/StateMachine/StateMachineRunner.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "Core/StateMachine/StateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace Core::StateMachine::Testing {

enum class ProbeType { Idle, Move, Attack, Restart, Missing };

inline const char* ToString(ProbeType type) {
    switch (type) {
        case ProbeType::Idle:
            return "Idle";
        case ProbeType::Move:
            return "Move";
        case ProbeType::Attack:
            return "Attack";
        case ProbeType::Restart:
            return "Restart";
        case ProbeType::Missing:
            return "Missing";
    }
    return "?";
}

using Journal = std::vector<std::string>;

// Records its hooks as "<hook> <name>"; `onEnter` lets a test act from inside the entry.
class ProbeState : public State<ProbeType> {
public:
    ProbeState(IStateManager<ProbeType>& manager, ProbeType type, Journal& journal,
               std::string name = "")
        : State(manager, type), _journal(journal), _name(name.empty() ? ToString(type) : name) {}

    void Initialize() override { _journal.push_back("Initialize " + _name); }
    void OnEnter() override {
        _journal.push_back("Enter " + _name);
        if (onEnter)
            onEnter();
    }
    void OnExit() override { _journal.push_back("Exit " + _name); }

    std::function<void()> onEnter;

protected:
    Journal& _journal;
    std::string _name;
};

// Wants frame ticks; `onUpdate` runs inside the tick.
class FrameState : public ProbeState, public IUpdateableState {
public:
    using ProbeState::ProbeState;
    void OnUpdate() override {
        _journal.push_back("Update " + _name);
        if (onUpdate)
            onUpdate();
    }
    std::function<void()> onUpdate;
};

// Wants physics-step ticks only.
class PhysicsState : public ProbeState, public IPhysicsUpdateableState {
public:
    using ProbeState::ProbeState;
    void OnPhysicsUpdate() override { _journal.push_back("Physics " + _name); }
};

// Wants both kinds of tick.
class BothTicksState : public ProbeState, public IUpdateableState, public IPhysicsUpdateableState {
public:
    using ProbeState::ProbeState;
    void OnUpdate() override { _journal.push_back("Update " + _name); }
    void OnPhysicsUpdate() override { _journal.push_back("Physics " + _name); }
};

// A collaborator handed out by the container.
struct Greeter {
    std::string word = "hello";
};

// Gets a collaborator through the container and reports it from Initialize.
class InjectedState : public ProbeState, public engine::di::Injectable<InjectedState> {
public:
    using ProbeState::ProbeState;
    void Construct(Greeter& greeter) { _greeter = &greeter; }
    void Initialize() override {
        _journal.push_back("Initialize " + _name + " with " +
                           (_greeter ? _greeter->word : std::string("nothing")));
    }

private:
    Greeter* _greeter = nullptr;
};

class ProbeStateManager : public StateManager<ProbeType> {
public:
    ProbeStateManager(StateMachineUpdater& updater, bool log) : StateManager(updater) { Log = log; }
    using StateManager::NextState;
    using StateManager::PreviousState;
    using StateManager::States;
};

using ProbeRunner = StateMachineRunner<ProbeStateManager, ProbeType>;

class StateMachineFixture : public ::testing::Test {
protected:
    StateMachineFixture() {
        auto& scene = runtime.CreateScene("StateMachineTest");
        updater = &scene.CreateObject("Updater").AddComponent<StateMachineUpdater>();
        container.BindInstance(greeter);
        // The relay's first frame starts it; from then on every Step(0.02) is one frame and
        // one physics step.
        runtime.Step(0);
    }

    std::unique_ptr<ProbeRunner> MakeRunner(bool log = true) {
        return std::make_unique<ProbeRunner>(std::make_unique<ProbeStateManager>(*updater, log),
                                             container);
    }

    // Adds a state of class S to `states` and returns it.
    template <class S>
    S& Add(ProbeRunner::StateList& states, ProbeRunner& runner, ProbeType type,
           std::string name = "") {
        auto state = Core::StateMachine::MakeState<S>(runner.StateManager(), type, journal, name);
        S& ref = *state;
        states.push_back(std::move(state));
        return ref;
    }

    // Records every change event of `runner`'s machine as "Changed <type>".
    void WatchChanges(ProbeRunner& runner) {
        runner.StateManager().OnStateChanged.Add([this](ProbeType type) {
            journal.push_back(std::string("Changed ") + ToString(type));
        });
    }

    engine::Runtime runtime;
    engine::di::Container container;
    Greeter greeter;
    StateMachineUpdater* updater = nullptr;
    Journal journal;
};

}  // namespace Core::StateMachine::Testing

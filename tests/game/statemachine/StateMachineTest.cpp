// The generic state machine: initialisation, switches and their order, failures, disposal and
// the routing of ticks from the relay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StateMachineFixture.h"
#include "engine/core/Log.h"

namespace Core::StateMachine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StateMachineTest : public StateMachineFixture {};

TEST_F(StateMachineTest, InitializeGivesCollaboratorsThenInitializesThenEnters) {
    engine::log::Capture capture;
    auto runner = MakeRunner();
    runner->Log = true;
    WatchChanges(*runner);
    ProbeRunner::StateList states;
    Add<InjectedState>(states, *runner, ProbeType::Move);
    auto& idle = Add<ProbeState>(states, *runner, ProbeType::Idle);

    runner->Initialize(std::move(states), ProbeType::Idle, true);

    // Every state has its collaborators before the first Initialize, and all are initialised
    // before any is entered.
    EXPECT_THAT(journal, ElementsAre("Initialize Move with hello", "Initialize Idle", "Enter Idle",
                                     "Changed Idle"));
    EXPECT_EQ(runner->StateManager().CurrentState(), &idle);
    EXPECT_EQ(runner->StateManager().PreviousState(), nullptr);
    EXPECT_THAT(capture.Texts(), ElementsAre("Initializing state runner",
                                             "[StateManager] State Idle is now active"));
}

TEST_F(StateMachineTest, WithoutTheInitialSwitchNothingIsCurrentUntilTheFirstSwitch) {
    auto runner = MakeRunner();
    WatchChanges(*runner);
    ProbeRunner::StateList states;
    auto& idle = Add<BothTicksState>(states, *runner, ProbeType::Idle);
    Add<ProbeState>(states, *runner, ProbeType::Move);
    runner->Initialize(std::move(states), ProbeType::Idle, false);
    runtime.Step(0.02f);

    EXPECT_THAT(journal, ElementsAre("Initialize Idle", "Initialize Move"));
    EXPECT_EQ(runner->StateManager().CurrentState(), nullptr);

    journal.clear();
    EXPECT_EQ(runner->StateManager().SwitchState(ProbeType::Idle), &idle);
    EXPECT_THAT(journal, ElementsAre("Enter Idle", "Changed Idle"));
    EXPECT_EQ(runner->StateManager().PreviousState(), nullptr);
}

TEST_F(StateMachineTest, SwitchExitsThenMovesThenEntersThenTellsSubscribers) {
    auto runner = MakeRunner();
    ProbeRunner::StateList states;
    auto& idle = Add<ProbeState>(states, *runner, ProbeType::Idle);
    auto& move = Add<ProbeState>(states, *runner, ProbeType::Move);
    runner->Initialize(std::move(states), ProbeType::Idle, true);
    ProbeStateManager& manager = runner->StateManager();
    move.onEnter = [&] {
        journal.push_back(std::string("entering sees current ") +
                          ToString(manager.CurrentState()->GetStateType()) + ", previous " +
                          ToString(manager.PreviousState()->GetStateType()));
    };
    manager.OnStateChanged.Add([&](ProbeType type) {
        journal.push_back(std::string("Changed ") + ToString(type) + ", current " +
                          ToString(manager.CurrentState()->GetStateType()));
    });
    journal.clear();

    EXPECT_EQ(manager.SwitchState(ProbeType::Move), &move);

    EXPECT_THAT(journal,
                ElementsAre("Exit Idle", "Enter Move", "entering sees current Move, previous Idle",
                            "Changed Move, current Move"));
    EXPECT_EQ(manager.PreviousState(), &idle);
    EXPECT_EQ(manager.NextState(), &move);
}

TEST_F(StateMachineTest, SwitchToTheCurrentTypeDoesNothing) {
    auto runner = MakeRunner();
    WatchChanges(*runner);
    ProbeRunner::StateList states;
    auto& idle = Add<ProbeState>(states, *runner, ProbeType::Idle);
    Add<ProbeState>(states, *runner, ProbeType::Move);
    runner->Initialize(std::move(states), ProbeType::Idle, true);
    journal.clear();
    engine::log::Capture capture;

    EXPECT_EQ(runner->StateManager().SwitchState(ProbeType::Idle), &idle);

    EXPECT_THAT(journal, IsEmpty());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.Lines()[0].text, "[StateManager] State Idle is already running");
}

// A switch to a type nobody registered changes nothing: the current state is not exited
// (an exited state that stayed current would go on ticking half torn down).
TEST_F(StateMachineTest, SwitchToAnUnregisteredTypeLeavesTheMachineAsItWas) {
    for (bool log : {true, false}) {
        SCOPED_TRACE(log ? "log on" : "log off");
        journal.clear();
        auto runner = MakeRunner(log);
        WatchChanges(*runner);
        ProbeRunner::StateList states;
        auto& idle = Add<FrameState>(states, *runner, ProbeType::Idle);
        runner->Initialize(std::move(states), ProbeType::Idle, true);
        journal.clear();
        engine::log::Capture capture;

        EXPECT_EQ(runner->StateManager().SwitchState(ProbeType::Missing), nullptr);
        runtime.Step(0.02f);

        EXPECT_EQ(runner->StateManager().CurrentState(), &idle);
        EXPECT_THAT(journal, ElementsAre("Update Idle"));
        if (log) {
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
            EXPECT_EQ(capture.Lines()[0].text,
                      "[StatesManager] There is no (Missing) state in dictionary.");
        } else {
            EXPECT_THAT(capture.Lines(), IsEmpty());
        }
        runner->Dispose();
    }
}

// The session's restart state switches on at once from its entry: the outer switch reports
// where the machine ended up, never the state passed through.
TEST_F(StateMachineTest, SwitchFromInsideOnEnterCompletesFirst) {
    auto runner = MakeRunner();
    WatchChanges(*runner);
    ProbeRunner::StateList states;
    auto& idle = Add<ProbeState>(states, *runner, ProbeType::Idle);
    auto& restart = Add<ProbeState>(states, *runner, ProbeType::Restart);
    Add<ProbeState>(states, *runner, ProbeType::Move);
    runner->Initialize(std::move(states), ProbeType::Move, true);
    ProbeStateManager& manager = runner->StateManager();
    restart.onEnter = [&] { manager.SwitchState(ProbeType::Idle); };
    journal.clear();

    EXPECT_EQ(manager.SwitchState(ProbeType::Restart), &idle);

    EXPECT_THAT(journal, ElementsAre("Exit Move", "Enter Restart", "Exit Restart", "Enter Idle",
                                     "Changed Idle", "Changed Idle"));
    EXPECT_EQ(manager.CurrentState(), &idle);
    EXPECT_EQ(manager.PreviousState(), &restart);
}

TEST_F(StateMachineTest, SecondStateOfATypeIsKeptOutOfTheRegistry) {
    for (bool log : {true, false}) {
        SCOPED_TRACE(log ? "log on" : "log off");
        journal.clear();
        engine::log::Capture capture;
        auto runner = MakeRunner(log);
        ProbeRunner::StateList states;
        auto& first = Add<ProbeState>(states, *runner, ProbeType::Idle, "first");
        Add<ProbeState>(states, *runner, ProbeType::Idle, "second");

        runner->Initialize(std::move(states), ProbeType::Idle, true);

        EXPECT_THAT(journal, ElementsAre("Initialize first", "Enter first"));
        EXPECT_EQ(runner->StateManager().CurrentState(), &first);
        EXPECT_EQ(runner->StateManager().States().size(), 2u);
        EXPECT_EQ(capture.Count("[StatesManager] There is already Idle state type in dictionary."),
                  log ? 1u : 0u);
        runner->Dispose();
    }
}

TEST_F(StateMachineTest, DisposeLeavesNoCurrentStateAndStopsTicks) {
    engine::log::Capture capture;
    auto runner = MakeRunner();
    runner->Log = true;
    WatchChanges(*runner);
    ProbeRunner::StateList states;
    Add<BothTicksState>(states, *runner, ProbeType::Idle);
    Add<BothTicksState>(states, *runner, ProbeType::Move);
    runner->Initialize(std::move(states), ProbeType::Idle, true);
    journal.clear();
    capture.Clear();

    runner->Dispose();
    runtime.Step(0.02f);
    runtime.Step(0.02f);

    EXPECT_EQ(runner->StateManager().CurrentState(), nullptr);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(capture.Texts(), ElementsAre("Disposing state runner"));
    EXPECT_EQ(updater->machineCount(), 0u);
}

TEST_F(StateMachineTest, TicksReachOnlyTheCurrentStateAndOnlyThroughItsInterfaces) {
    auto runner = MakeRunner(false);
    ProbeRunner::StateList states;
    Add<FrameState>(states, *runner, ProbeType::Idle);
    Add<PhysicsState>(states, *runner, ProbeType::Move);
    Add<BothTicksState>(states, *runner, ProbeType::Attack);
    Add<ProbeState>(states, *runner, ProbeType::Restart);
    runner->Initialize(std::move(states), ProbeType::Idle, true);

    struct Row {
        ProbeType current;
        std::vector<std::string> ticks;  // one frame with one physics step
    };
    const Row rows[] = {
        {ProbeType::Idle, {"Update Idle"}},
        {ProbeType::Move, {"Physics Move"}},
        {ProbeType::Attack, {"Physics Attack", "Update Attack"}},
        {ProbeType::Restart, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.current));
        runner->StateManager().SwitchState(row.current);
        journal.clear();
        runtime.Step(0.02f);
        EXPECT_EQ(journal, row.ticks);
    }
    runner->Dispose();
}

TEST_F(StateMachineTest, MachineInitializedDuringATickPassIsTickedFromTheNextPass) {
    auto first = MakeRunner(false);
    auto second = MakeRunner(false);
    ProbeRunner::StateList firstStates;
    auto& starter = Add<FrameState>(firstStates, *first, ProbeType::Idle, "starter");
    first->Initialize(std::move(firstStates), ProbeType::Idle, true);

    ProbeRunner::StateList secondStates;
    Add<FrameState>(secondStates, *second, ProbeType::Idle, "late");
    starter.onUpdate = [&] {
        if (!secondStates.empty())
            second->Initialize(std::move(secondStates), ProbeType::Idle, true);
    };
    journal.clear();

    runtime.Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("Update starter", "Initialize late", "Enter late"));

    journal.clear();
    runtime.Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("Update starter", "Update late"));
    first->Dispose();
    second->Dispose();
}

TEST_F(StateMachineTest, MachineDisposedOrFreedDuringATickPassIsNotReached) {
    auto first = MakeRunner(false);
    auto disposed = MakeRunner(false);
    auto freed = MakeRunner(false);
    ProbeRunner::StateList firstStates, disposedStates, freedStates;
    auto& killer = Add<FrameState>(firstStates, *first, ProbeType::Idle, "killer");
    first->Initialize(std::move(firstStates), ProbeType::Idle, true);
    Add<FrameState>(disposedStates, *disposed, ProbeType::Idle, "disposed");
    disposed->Initialize(std::move(disposedStates), ProbeType::Idle, true);
    Add<FrameState>(freedStates, *freed, ProbeType::Idle, "freed");
    freed->Initialize(std::move(freedStates), ProbeType::Idle, true);
    killer.onUpdate = [&] {
        disposed->Dispose();
        freed.reset();  // its owner went away without disposing it
    };
    journal.clear();

    runtime.Step(0.02f);
    runtime.Step(0.02f);

    EXPECT_THAT(journal, ElementsAre("Update killer", "Update killer"));
    EXPECT_EQ(updater->machineCount(), 1u);
    first->Dispose();
}

// Meant for the sanitizer build: a machine that reached back into a freed updater would show.
TEST_F(StateMachineTest, MachineMayOutliveTheUpdater) {
    auto runner = MakeRunner(false);
    ProbeRunner::StateList states;
    Add<FrameState>(states, *runner, ProbeType::Idle);
    runner->Initialize(std::move(states), ProbeType::Idle, true);

    // At quit the project scene may go before the objects that own machines.
    updater->gameObject().Destroy();
    runtime.Step(0.02f);
    updater = nullptr;

    runner->Dispose();
    runner.reset();
}

TEST_F(StateMachineTest, InitializingAgainReplacesTheStatesWithoutDoubleTicks) {
    auto runner = MakeRunner(false);
    ProbeRunner::StateList oldStates, newStates;
    Add<FrameState>(oldStates, *runner, ProbeType::Idle, "old");
    runner->Initialize(std::move(oldStates), ProbeType::Idle, true);
    Add<FrameState>(newStates, *runner, ProbeType::Idle, "new");
    journal.clear();

    runner->Initialize(std::move(newStates), ProbeType::Idle, true);
    runtime.Step(0.02f);

    EXPECT_THAT(journal, ElementsAre("Initialize new", "Enter new", "Update new"));
    EXPECT_EQ(runner->StateManager().PreviousState(), nullptr);
    runner->Dispose();
}

}  // namespace
}  // namespace Core::StateMachine::Testing

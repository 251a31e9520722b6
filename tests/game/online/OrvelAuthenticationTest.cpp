// The online services' start-up over the local stand-in of their core: outcomes, the
// ten-second time-out, a second call while one runs, late answers, destruction, environments.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Core/Managers/Analytics/OrvelAuthenticationManager.h"
#include "Core/Managers/Analytics/OrvelServices.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "support/RowName.h"

namespace {

using namespace Core::Managers::Analytics;
using engine::async::TaskStatus;

constexpr float kFrame = 0.1f;

struct OnlineWorld : ::testing::Test {
    // The host comes first because members are initialised in order of declaration and the runtime
    // reference below is bound from it.
    engine::host::FrameHost host{{.systems = engine::host::Systems::Routines}};
    engine::Runtime& runtime = host.runtime();
    engine::log::Capture capture;
    OrvelAuthenticationManager* manager = nullptr;
    engine::GameObject* object = nullptr;

    // The manager, talking to a core that answers as asked.
    OrvelAuthenticationManager& Make(OrvelServicesAnswer answer, double delaySeconds = 0) {
        object = &runtime.CreateScene("Start", true).CreateObject("Online");
        manager = &object->AddComponent<OrvelAuthenticationManager>();
        manager->SetServices(std::make_shared<OrvelServices>(answer, delaySeconds));
        return *manager;
    }
    void RunFor(double seconds) {
        // Part frames round up: 10.05 seconds take 101 steps, which is 10.1 seconds of frame time.
        // The small margin keeps accumulated rounding from adding a step when the duration is a
        // whole number of frames.
        for (double t = 0; t < seconds - 1e-6; t += kFrame) runtime.Step(kFrame);
    }
};

struct OutcomeRow {
    const char* what;
    OrvelServicesAnswer answer;
    double runSeconds;
    TaskStatus status;
    bool result;
    const char* logLine;
};

// Joining the fixture with the parameter interface lets the rows use the same world as the plain
// tests below.
class Outcomes : public OnlineWorld, public ::testing::WithParamInterface<OutcomeRow> {};

TEST_P(Outcomes, EndTheTaskAndRecordTheAttempt) {
    const OutcomeRow& row = GetParam();
    auto& online = Make(row.answer);
    auto task = online.Initialize();
    EXPECT_TRUE(online.Initializing());
    EXPECT_FALSE(task.IsCompleted()) << "the core never answers within the call";

    RunFor(row.runSeconds);
    EXPECT_EQ(task.Status(), row.status) << row.what;
    // Only a task that ran to its end has its result compared. For the cancelled row the false is
    // checked through InitializationResult instead.
    if (row.status == TaskStatus::Succeeded) {
        EXPECT_EQ(task.Result(), row.result);
    }
    // Initialized means that an attempt has ended, not that it went well: it is true after a
    // refusal and after a time-out too. InitializationResult tells success from failure.
    EXPECT_TRUE(online.Initialized());
    EXPECT_FALSE(online.Initializing());
    EXPECT_EQ(online.InitializationResult(), row.result);
    EXPECT_TRUE(capture.Contains(row.logLine)) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Outcomes,
    ::testing::Values(
        OutcomeRow{"answers on the next frame", OrvelServicesAnswer::Ok, kFrame,
                   TaskStatus::Succeeded, true,
                   "OrvelAuthenticationManager: Orvel services status Initialized"},
        OutcomeRow{"fails", OrvelServicesAnswer::Fail, kFrame, TaskStatus::Succeeded, false,
                   "OrvelAuthenticationManager: Error initializing authentication error:the "
                   "online services refused to initialise"},
        OutcomeRow{"never answers", OrvelServicesAnswer::Hang, 10.05, TaskStatus::Canceled, false,
                   "OrvelAuthenticationManager: Initializing Orvel services with 'development' "
                   "environment"}),
    ::test::RowName{});

TEST_F(OnlineWorld, NoAnswerKeepsTheAttemptRunningUntilTenSecondsOfFrameTime) {
    auto& online = Make(OrvelServicesAnswer::Hang);
    auto task = online.Initialize();
    // Frame time, not game time: a paused game still times out.
    runtime.SetTimeScale(0);
    // 99 frames bring the clock to 9.9 seconds, just short of the limit; the two frames of the
    // later run take it to 10.1.
    RunFor(9.9);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(online.Initializing());
    RunFor(0.2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

// The one-second delay keeps the first attempt open while the second call is made. That call gets
// a finished task of its own rather than a share in the first one.
TEST_F(OnlineWorld, ASecondCallWhileRunningEndsAtOnceWithFalseAndLeavesTheFirstAlone) {
    auto& online = Make(OrvelServicesAnswer::Ok, 1.0);
    auto first = online.Initialize();
    auto second = online.Initialize();
    ASSERT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(online.Initializing());

    RunFor(1.5);
    ASSERT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(first.Result());
    // A single start line in the log shows that the second call turned back before it began an
    // attempt.
    EXPECT_EQ(capture.Count("OrvelAuthenticationManager: Initializing Orvel services with "
                            "'development' environment"),
              1u);
}

TEST_F(OnlineWorld, SuccessAfterThreeSecondsIsNotUndoneByTheLaterTimeOut) {
    auto& online = Make(OrvelServicesAnswer::Ok, 3.0);
    auto task = online.Initialize();
    RunFor(3.5);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    // This takes the clock to 11.5 seconds, past the moment the time-out would have fallen due, so
    // a time-out still pending would show here.
    RunFor(8.0);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(online.InitializationResult());
    EXPECT_FALSE(online.Initializing());
}

TEST_F(OnlineWorld, AnAnswerAfterTheTimeOutUpdatesTheFlagsButNotTheCancelledTask) {
    auto& online = Make(OrvelServicesAnswer::Ok, 12.0);
    auto task = online.Initialize();
    // The time-out strikes at ten seconds and the answer is due at twelve, so this stop at 10.5
    // lies between them. The next run goes on to 12.5.
    RunFor(10.5);
    ASSERT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(online.InitializationResult());
    RunFor(2.0);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(online.InitializationResult());
}

TEST_F(OnlineWorld, ANewAttemptAfterAnEndedOneIsNotCutShortByTheOldTimeOut) {
    auto& online = Make(OrvelServicesAnswer::Ok, 6.0);
    auto first = online.Initialize();
    RunFor(6.5);
    ASSERT_EQ(first.Status(), TaskStatus::Succeeded);
    auto second = online.Initialize();
    // The first attempt's time-out falls due at ten seconds, in the middle of this one.
    RunFor(5.0);
    // The clock stands at 11.5 seconds, beyond the old limit. The second attempt began at 6.5, so
    // its answer is due at 12.5 and its own time-out only at 16.5.
    EXPECT_TRUE(online.Initializing());
    EXPECT_FALSE(second.IsCompleted());
    RunFor(2.0);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
}

TEST_F(OnlineWorld, DestroyingTheManagerWhileRunningCancelsItsTask) {
    auto& online = Make(OrvelServicesAnswer::Ok, 2.0);
    auto task = online.Initialize();
    object->Destroy();
    // Destruction takes effect during this step. From here on the manager reference is dead, so
    // the test looks only at the task it kept.
    runtime.Step(kFrame);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    // The core's late answer finds no manager and is dropped quietly.
    RunFor(3.0);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST(OnlineEnvironment, DebugBuildsUseDevelopmentAndReleaseBuildsProduction) {
    EXPECT_EQ(OrvelAuthenticationManager::EnvironmentName(true), "development");
    EXPECT_EQ(OrvelAuthenticationManager::EnvironmentName(false), "production");
}

TEST_F(OnlineWorld, AReleaseBuildInitialisesInProduction) {
    // The build kind is set before Initialize because the attempt picks its environment from it;
    // left alone, this world counts as a debug build.
    runtime.app().debugBuild = false;
    auto& online = Make(OrvelServicesAnswer::Ok);
    auto task = online.Initialize();
    runtime.Step(kFrame);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(online.Services().EnvironmentName(), "production");
}

TEST_F(OnlineWorld, TheCoreRefusesAnEnvironmentItDoesNotKnow) {
    OrvelServices core;
    std::optional<engine::async::Task<void>> task;
    // The refusal arrives through the task, as Faulted after a frame, and not as an exception out
    // of the call itself.
    task.emplace(core.InitializeAsync(host.scheduler(),
                                      InitializationOptions().SetEnvironmentName("staging")));
    runtime.Step(kFrame);
    EXPECT_EQ(task->Status(), TaskStatus::Faulted);
    // The state goes back to Uninitialized, so a refused name does not leave the core half
    // started.
    EXPECT_EQ(core.State(), ServicesInitializationState::Uninitialized);
}

}  // namespace

/*
 * Tests two kinds of coroutine: routines, which belong to a game object and are resumed by the
 * scheduler, and tasks, which carry a result and are finished by a completion source or another
 * awaited task. The coroutines write what they reach into a log, and the tests step frames and
 * compare it. Waits count game time or unscaled time, and routines end with their object's
 * activity or life. Several tests look at ownership: a coroutine frame that can no longer be
 * resumed has to be freed, along with what awaits it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"

using namespace engine::async;
using engine::GameObject;

namespace {

struct Loop : ::testing::Test {
    // Kept above the host on purpose: members are destroyed in reverse order, and routines still
    // parked in the scheduler hold references to this log.
    std::vector<std::string> log;
    engine::host::FrameHost host{{.systems = engine::host::Systems::Routines}};
    engine::Runtime& runtime = host.runtime();
    Scheduler& scheduler = host.scheduler();
    engine::Scene& scene = runtime.CreateScene("T");
    GameObject& owner = scene.CreateObject("owner");

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) runtime.Step(dt);
    }
};

Routine Ticker(std::vector<std::string>& log) {
    // The loop has no exit, so such a routine ends only from outside. The log is held by reference
    // and must outlive it.
    for (int i = 0;; ++i) {
        log.push_back("tick" + std::to_string(i));
        co_await WaitSeconds(0.25);
    }
}

TEST_F(Loop, RoutineWaitsInGameTimeAndEndsWithItsObject) {
    RoutineHandle h = StartRoutine(owner, Ticker(log));
    EXPECT_EQ(log, (std::vector<std::string>{"tick0"})) << "runs to its first wait at once";
    Frames(3);  // 0.1 + 0.1 + 0.1 >= 0.25
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(h.IsRunning());
    owner.SetActive(false);
    // No frame is stepped in between: switching the object off ends the routine at once.
    EXPECT_FALSE(h.IsRunning());
    owner.SetActive(true);
    Frames(10);
    EXPECT_EQ(log.size(), 2u) << "a deactivated object's routine never comes back";
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

// Each object's routines are its own: ending them (through a handle, by switching the object
// or a parent off, by destroying it) leaves every other object's running.
TEST_F(Loop, EndingAnObjectsRoutinesLeavesOtherObjectsRunning) {
    GameObject& other = scene.CreateObject("other");
    GameObject& child = scene.CreateObject("child", &owner);
    std::vector<std::string> mine, theirs, childs;
    // Two routines on one object share a log, so its two entries are their first ticks. It must
    // not grow later, as one is stopped by handle and the other by the switched-off object.
    RoutineHandle first = StartRoutine(owner, Ticker(mine));
    RoutineHandle second = StartRoutine(owner, Ticker(mine));
    RoutineHandle elsewhere = StartRoutine(other, Ticker(theirs));
    RoutineHandle below = StartRoutine(child, Ticker(childs));
    EXPECT_EQ(scheduler.RoutineCountOf(owner), 2u);

    first.Stop();
    EXPECT_EQ(scheduler.RoutineCountOf(owner), 1u);
    EXPECT_TRUE(second.IsRunning());

    owner.SetActive(false);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(below.IsRunning()) << "a child switched off with its parent";
    EXPECT_TRUE(elsewhere.IsRunning());
    EXPECT_EQ(scheduler.RoutineCountOf(owner), 0u);
    EXPECT_EQ(scheduler.RoutineCountOf(child), 0u);
    EXPECT_EQ(scheduler.RoutineCount(), 1u);

    // 0.3 s passes the 0.25 s wait once, so the routine that is left ticks a second time while the
    // ended ones stay silent.
    Frames(3);
    EXPECT_EQ(theirs.size(), 2u);
    EXPECT_EQ(mine.size(), 2u);
    other.Destroy();
    // Destruction is checked after a frame has passed, unlike deactivation, which was checked
    // straight away.
    Frames(1);
    EXPECT_FALSE(elsewhere.IsRunning());
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

TEST_F(Loop, StopThroughTheHandleAndRefusalOnInactiveObject) {
    RoutineHandle h = StartRoutine(owner, Ticker(log));
    h.Stop();
    Frames(5);
    EXPECT_EQ(log.size(), 1u);
    owner.SetActive(false);
    engine::log::Capture capture;
    RoutineHandle refused = StartRoutine(owner, Ticker(log));
    EXPECT_FALSE(refused.IsRunning());
    // A refused routine doesn't even run to its first wait; the single entry is from the one
    // started earlier.
    EXPECT_EQ(log.size(), 1u);
}

Routine Waits(std::vector<std::string>& log, bool& flag) {
    co_await WaitUnscaledSeconds(0.3);
    log.push_back("unscaled");
    // The condition is looked at again as frames go by, and it reads the caller's variable through
    // a reference, so that variable must outlive the routine.
    co_await WaitUntil([&] { return flag; });
    log.push_back("until");
    co_await NextFrame();
    log.push_back("next");
}

Routine GameWait(std::vector<std::string>& log) {
    co_await WaitSeconds(0.3);
    log.push_back("game");
}

TEST_F(Loop, TimeScaleZeroHoldsGameWaitsButNotUnscaledOnes) {
    bool flag = false;
    runtime.SetTimeScale(0);
    auto a = StartRoutine(owner, Waits(log, flag));
    auto b = StartRoutine(owner, GameWait(log));
    // Four frames are 0.4 s unscaled, enough for the 0.3 s wait, but no game time at all. The
    // first routine then hangs on the flag and the second on its game wait.
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "until"}));
    // Each of the last two waits takes a frame of its own: the flag is noticed in one, and the
    // wait for the next frame ends in the one after it.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "until", "next"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    runtime.SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(log.back(), "game");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await WaitSeconds(0.1);
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log) {
    // The parent stays suspended until the child has run to its end, so its own line comes last.
    // Only the parent is started and has a handle.
    co_await Child(log);
    log.push_back("parent after child");
}

TEST_F(Loop, AwaitedRoutineRunsAsPartOfItsCaller) {
    auto h = StartRoutine(owner, Parent(log));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));
    EXPECT_FALSE(h.IsRunning());
}

Task<int> Answer(TaskCompletionSource<int>& source) {
    int v = co_await source.GetTask();
    co_return v + 1;
}

// The task is taken by value, so the coroutine frame keeps its own handle to what it awaits. The
// caller can go on using its copy.
Task<> Consumer(std::vector<std::string>& log, Task<int> t) {
    try {
        int v = co_await t;
        log.push_back("got " + std::to_string(v));
    } catch (const TaskCanceled&) {
        log.push_back("cancelled");
    }
}

TEST_F(Loop, TasksChainThroughCompletionSources) {
    TaskCompletionSource<int> source;
    Task<int> answer = Answer(source);
    Task<> consumer = Consumer(log, answer);
    EXPECT_FALSE(answer.IsCompleted());
    // No frame is stepped in this test: setting the result resumes the chain inside the call. 41
    // reaches Answer, which returns 42, and Consumer logs it before TrySetResult comes back.
    source.TrySetResult(41);
    EXPECT_EQ(answer.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"got 42"}));
    EXPECT_EQ(consumer.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(source.TrySetResult(1)) << "a source completes once";
}

Task<> WaitWithTimeout(Scheduler& frames, std::vector<std::string>& log,
                       TaskCompletionSource<bool>& source) {
    // Lives in the coroutine frame, so the time-out stays armed across the wait below.
    CancellationTokenSource cts;
    cts.CancelAfter(frames, 10.0);
    // Cancelling the token does not touch the awaited task by itself; this callback passes it on
    // to the source, which wakes the wait.
    cts.Token().Register([&source] { source.TrySetCanceled(); });
    // Settled hands the outcome over as a status. Awaiting the task directly would throw on
    // cancellation and skip the log line.
    TaskStatus s = co_await source.GetTask().Settled();
    log.push_back(s == TaskStatus::Canceled ? "timed out" : "answered");
}

TEST_F(Loop, CancellationTimeOutCountsFrameTime) {
    TaskCompletionSource<bool> never;
    Task<> t = WaitWithTimeout(scheduler, log, never);
    runtime.SetTimeScale(0);  // a time-out counts frame time, not game time
    // 99 frames are 9.9 s, just short of the 10 s limit, and two more make 10.1 s. Leaving a frame
    // on either side keeps rounding out of the result.
    Frames(99);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"timed out"}));
    // The time-out was handled as a status, so the waiting task itself ends normally.
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);

    // A cancelled task awaited without Settled throws TaskCanceled into the awaiter.
    TaskCompletionSource<int> src;
    Task<> consumer = Consumer(log, src.GetTask());
    src.TrySetCanceled();
    EXPECT_EQ(log.back(), "cancelled");
}

Task<> Throws(Scheduler& frames) {
    // Waiting first moves the exception into a later frame, where no caller is on the stack to
    // catch it.
    co_await NextFrame(frames);
    throw std::runtime_error("boom");
}

TEST_F(Loop, AFaultedTaskNobodyAwaitsReachesTheLog) {
    engine::log::Capture capture;
    // The handle is kept only to read the status; nothing awaits the task, so the log is the one
    // place where the message can turn up.
    Task<> t = Throws(scheduler);
    Frames(1);
    EXPECT_EQ(t.Status(), TaskStatus::Faulted);
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(Loop, UnfinishedWorkIsFreedWithTheScheduler) {
    // Leaves a task waiting on a completion source and a parked routine behind: the source
    // frees the task as it goes, the fixture's scheduler the routine (the sanitizer build
    // reports a leak or a bad free otherwise).
    TaskCompletionSource<int> src;
    Task<int> pending = Answer(src);
    auto h = StartRoutine(owner, Ticker(log));
    Frames(1);
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_TRUE(h.IsRunning());
}

// Notes when the frame that holds it is freed.
struct FreedFlag {
    bool* freed;
    ~FreedFlag() { *freed = true; }
};

Task<int> Sleeper(Scheduler& frames) {
    co_await WaitSeconds(frames, 1000);
    co_return 1;
}

Task<> Holds(bool& freed, Task<int> awaited) {
    // A local of the coroutine is destroyed with its frame, so the flag is set when a suspended
    // frame is freed and not only on a normal end. The bool it points to must outlive the frame.
    FreedFlag flag{&freed};
    co_await awaited;
}

TEST(TasksNothingCanFinish, FreeWhatAwaitsThem) {
    // The last completion source of a pending task lets go of its awaiter.
    bool freedBySource = false;
    {
        TaskCompletionSource<int> source;
        // Both sources can finish the same task. Moving the copy into a scope that ends at once
        // removes one of them, and the task must stay alive for the other.
        TaskCompletionSource<int> copy = source;
        Task<> holder = Holds(freedBySource, source.GetTask());
        { TaskCompletionSource<int> gone = std::move(copy); }
        EXPECT_FALSE(freedBySource) << "the source left can still finish it";
    }
    EXPECT_TRUE(freedBySource);

    // A scheduler going away frees the tasks parked on it, and with them their awaiters.
    bool freedByScheduler = false;
    {
        engine::host::FrameHost host({.systems = engine::host::Systems::Routines});
        // The sleeper waits 1000 s, so a single 0.1 s step can't finish it. The flag can then be
        // set only by the frame being freed as the host goes.
        Task<> holder = Holds(freedByScheduler, Sleeper(host.scheduler()));
        host.Step(0.1f);
        EXPECT_FALSE(freedByScheduler);
        EXPECT_FALSE(holder.IsCompleted());
    }
    EXPECT_TRUE(freedByScheduler);
}

}  // namespace

namespace {

// Deactivates its own object halfway through its step, then notes that it went on to its wait.
Routine SwitchesItsObjectOff(GameObject& owner, std::vector<std::string>& log) {
    log.push_back("before");
    owner.SetActive(false);
    log.push_back("after");
    // The routine has already been ended when it gets here, so it is never resumed from this wait.
    co_await WaitSeconds(0.1);
    log.push_back("resumed");
}

// Stops itself through its own handle, then asks for the next frame.
Routine StopsItself(RoutineHandle& self, std::vector<std::string>& log) {
    // This wait has to come first: the handle is assigned only after StartRoutine returns, and the
    // routine's first stretch runs before that. Taken by reference, the handle is valid by the
    // next frame.
    co_await NextFrame();
    self.Stop();
    log.push_back("stopped");
    co_await NextFrame();
    log.push_back("resumed");
}

}  // namespace

TEST_F(Loop, ARoutineThatEndsItselfRunsOnToItsNextWaitAndNoFurther) {
    RoutineHandle off = StartRoutine(owner, SwitchesItsObjectOff(owner, log));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(off.IsRunning());
    // The object has to be active again, or the next routine would be refused.
    owner.SetActive(true);

    RoutineHandle self;
    self = StartRoutine(owner, StopsItself(self, log));
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "stopped"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

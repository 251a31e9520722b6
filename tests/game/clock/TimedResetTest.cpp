// The daily reset at local midnight: the rule on its own, then the service on a test clock.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Core/Managers/GameClockManager.h"
#include "Core/Managers/TimedResetManager.h"
#include "Core/Signals/DailyResetSignal.h"
#include "Utils/LongExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/di/SignalBus.h"
#include "support/RowName.h"

namespace {

using Core::Managers::TimedResetManager;
using namespace std::chrono;

// Three hours east of Greenwich, no daylight saving: local midnight is 21:00 UTC, so a rule
// that used UTC dates would get every row near midnight wrong.
class FixedZone {
public:
    // In a POSIX TZ string the sign counts westward, so -3 means three hours ahead of UTC. The old
    // value is copied because the pointer from getenv may not survive the setenv call.
    FixedZone() {
        const char* old = getenv("TZ");
        _had = old != nullptr;
        if (_had)
            _old = old;
        setenv("TZ", "XST-3", 1);
        tzset();
    }
    ~FixedZone() {
        if (_had)
            setenv("TZ", _old.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library has to read TZ again after each change, or later tests would go on using
        // the fixed zone.
        tzset();
    }

private:
    // Tells a TZ that was not set from one that was set but empty, so the destructor restores the
    // right one of the two.
    bool _had = false;
    std::string _old;
};

// Unix seconds of a local wall-clock reading in the fixed zone.
std::int64_t Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    // The offset is subtracted by hand, so the result does not depend on TZ and the rows below can
    // be built before any FixedZone exists. Local midnight on 10 March 2024 becomes 21:00 UTC on 9
    // March.
    auto utc = sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} - hours{3};
    return duration_cast<seconds>(utc.time_since_epoch()).count();
}

struct DailyRow {
    const char* what;
    std::int64_t previous;
    std::int64_t now;
    bool reset;
};

class DailyRule : public ::testing::TestWithParam<DailyRow> {
protected:
    // Must live through the test body, because the timestamps are turned into local dates there.
    FixedZone zone;
};

TEST_P(DailyRule, ResetsExactlyWhenTheLocalDateMovedOn) {
    const DailyRow& row = GetParam();
    EXPECT_EQ(TimedResetManager::ShouldResetDailyBasedOnDateAndTimeOfDay(
                  Utils::LongExtensions::TimeStampToDateTime(row.previous),
                  Utils::LongExtensions::TimeStampToDateTime(row.now)),
              row.reset)
        << row.what;
}

// Two rows separate local from UTC dates. The step to local midnight goes from 20:59:59 to
// 21:00:00 UTC on one UTC date, yet must reset. Local 02:00 to 04:00 goes from 23:00 UTC on 8
// March to 01:00 UTC on 9 March, yet must not. An earlier date than the previous one never resets.
INSTANTIATE_TEST_SUITE_P(
    Rows, DailyRule,
    ::testing::Values(DailyRow{"last second of the day, then midnight",
                               Local(2024, 3, 9, 23, 59, 59), Local(2024, 3, 10, 0, 0, 0), true},
                      DailyRow{"two checks in one morning", Local(2024, 3, 9, 10, 0, 0),
                               Local(2024, 3, 9, 10, 1, 0), false},
                      DailyRow{"UTC date changes, local date does not", Local(2024, 3, 9, 2, 0, 0),
                               Local(2024, 3, 9, 4, 0, 0), false},
                      DailyRow{"from midnight itself into the same day", Local(2024, 3, 9, 0, 0, 0),
                               Local(2024, 3, 9, 0, 0, 5), false},
                      DailyRow{"clock set back a day", Local(2024, 3, 10, 10, 0, 0),
                               Local(2024, 3, 9, 10, 0, 0), false},
                      DailyRow{"clock set forward three days", Local(2024, 3, 9, 10, 0, 0),
                               Local(2024, 3, 12, 10, 0, 0), true},
                      DailyRow{"the first check after start-up", 0, Local(2024, 3, 9, 10, 0, 0),
                               true}),
    ::test::RowName{});

// The service on a clock the test moves.
struct ResetWorld : ::testing::Test {
    // Declared first, so the zone is in place before the other members are made and is restored
    // after they are gone.
    FixedZone zone;
    engine::Runtime runtime;
    engine::di::SignalBus bus;
    Core::Managers::GameClockManager* clock = nullptr;
    TimedResetManager resets;
    std::int64_t now = Local(2024, 3, 9, 23, 59, 58);
    int fired = 0;

    void SetUp() override {
        // The signal is declared before anything subscribes to it or fires it.
        bus.DeclareSignal<Core::Signals::DailyResetSignal>();
        bus.Subscribe<Core::Signals::DailyResetSignal>(
            this, [this](const Core::Signals::DailyResetSignal&) { ++fired; });
        clock = &runtime.CreateScene("Start", true)
                     .CreateObject("Clock")
                     .AddComponent<Core::Managers::GameClockManager>();
        clock->SetTimeSource([this] { return now; });
        // The service is no component: it gets the bus and the clock here, and Setup then starts
        // its checks on the clock's ticks.
        resets.Construct(bus, *clock);
        resets.Setup();
    }
    // One frame at the given clock reading.
    void FrameAt(std::int64_t t) {
        // The clock reads this value during the step, so it has to be set first.
        now = t;
        runtime.Step(0.02f);
    }
};

TEST_F(ResetWorld, FiresOnTheFirstTickThenOnceAfterEachLocalMidnight) {
    FrameAt(now);
    EXPECT_EQ(fired, 1) << "nothing remembers the last check across a restart";
    FrameAt(now);  // same second: no check at all
    FrameAt(Local(2024, 3, 9, 23, 59, 59));
    EXPECT_EQ(fired, 1);
    // One second after the last check the local date changes, which is enough for the second
    // signal. The next second is on the same date and adds none.
    FrameAt(Local(2024, 3, 10, 0, 0, 0));
    EXPECT_EQ(fired, 2);
    FrameAt(Local(2024, 3, 10, 0, 0, 1));
    EXPECT_EQ(fired, 2);
}

TEST_F(ResetWorld, ClockSetBackFiresNothingAndForwardByDaysFiresOnce) {
    FrameAt(Local(2024, 3, 10, 12, 0, 0));
    ASSERT_EQ(fired, 1);
    FrameAt(Local(2024, 3, 8, 12, 0, 0));
    EXPECT_EQ(fired, 1);
    // Six days pass between two checks, but the signal is fired once per check that finds a later
    // date, not once per day missed.
    FrameAt(Local(2024, 3, 14, 12, 0, 0));
    EXPECT_EQ(fired, 2);
}

TEST_F(ResetWorld, DisposeStopsTheChecks) {
    FrameAt(now);
    resets.Dispose();
    // Two days later the date has moved on, so a service still listening would bring the count to
    // 2.
    FrameAt(Local(2024, 3, 11, 12, 0, 0));
    EXPECT_EQ(fired, 1);
}

}  // namespace

// The wall clock's per-frame and once-per-second ticks, on a clock the test sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Core/Managers/GameClockManager.h"
#include "engine/core/Runtime.h"

namespace {

using Core::Managers::GameClockManager;

struct ClockWorld : ::testing::Test {
    engine::Runtime runtime;
    GameClockManager* clock = nullptr;
    std::int64_t now = 1'700'000'000;
    std::vector<std::int64_t> ticks, updates, tickSeconds, updateSeconds;

    void SetUp() override {
        engine::Scene& scene = runtime.CreateScene("Start", true);
        clock = &scene.CreateObject("Clock").AddComponent<GameClockManager>();
        clock->SetTimeSource([this] { return now; });
        clock->OnTick.Add([this](std::int64_t t) { ticks.push_back(t); });
        clock->OnUpdate.Add([this](std::int64_t t) { updates.push_back(t); });
        clock->OnTickEverySecond.Add([this](std::int64_t t) { tickSeconds.push_back(t); });
        clock->OnUpdateEverySecond.Add([this](std::int64_t t) { updateSeconds.push_back(t); });
    }
};

TEST_F(ClockWorld, EveryFrameTicksButTheSecondEventsFireOncePerClockSecond) {
    // Three frames in the first second, two in the next.
    for (int i = 0; i < 3; ++i) runtime.Step(0.2f);
    now += 1;
    for (int i = 0; i < 2; ++i) runtime.Step(0.2f);

    const std::int64_t t0 = 1'700'000'000;
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{t0, t0, t0, t0 + 1, t0 + 1}));
    EXPECT_EQ(updates, ticks);
    EXPECT_EQ(tickSeconds, (std::vector<std::int64_t>{t0, t0 + 1}));
    EXPECT_EQ(updateSeconds, tickSeconds);
    EXPECT_EQ(clock->LastTimestamp(), t0 + 1);
}

TEST_F(ClockWorld, AFrameFiveSecondsLateFiresTheSecondEventsOnce) {
    runtime.Step(0.02f);
    now += 5;
    runtime.Step(0.02f);
    runtime.Step(0.02f);
    EXPECT_EQ(tickSeconds, (std::vector<std::int64_t>{now - 5, now}));
    EXPECT_EQ(updateSeconds, tickSeconds);
}

TEST(GameClock, ReadsTheDeviceClockAtConstruction) {
    GameClockManager clock;
    // Any time after this code was written; the point is that it is the real clock.
    EXPECT_GT(clock.LastTimestamp(), 1'600'000'000);
}

}  // namespace

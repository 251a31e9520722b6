// The real-time frame cap: waits that keep the rate on average, and a loop that falls behind.
#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/RowName.h"

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;
using Clock = FramePacer::Clock;

struct Frame {
    Clock::duration work;   // how long the frame's own work took
    Clock::duration extra;  // how much longer than asked the wait after it lasted
};

struct PaceCase {
    const char* name;
    int frameRate;
    std::vector<Frame> frames;
    std::vector<Clock::duration> waits;  // what the pacer asks for after each frame
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Clock::duration kSixtieth = 1'000'000'000ns / 60;

const PaceCase kPaceCases[] = {
    {"SteadyFramesWaitOutTheirBudget",
     50,
     {{2ms, 0ms}, {5ms, 0ms}, {2ms, 0ms}},
     {18ms, 15ms, 18ms}},
    {"AnOversleptWaitIsMadeUpNextFrame",
     50,
     {{2ms, 3ms}, {2ms, 0ms}, {2ms, 0ms}},
     {18ms, 15ms, 18ms}},
    {"ALateFrameIsCaughtUpWithin", 50, {{2ms, 0ms}, {30ms, 0ms}, {2ms, 0ms}}, {18ms, 0ms, 8ms}},
    {"FarBehindStartsAfreshWithoutRushing",
     50,
     {{2ms, 0ms}, {70ms, 0ms}, {2ms, 0ms}},
     {18ms, 0ms, 18ms}},
    {"NoTargetMeansSixtyFramesASecond",
     0,
     {{1ms, 0ms}, {1ms, 0ms}},
     {kSixtieth - 1ms, kSixtieth - 1ms}},
};

class FramePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacing, AsksForTheWaitThatKeepsTheRate) {
    const PaceCase& c = GetParam();
    FramePacer pacer;
    Clock::time_point now{};
    std::vector<Clock::duration> waits;
    for (const Frame& f : c.frames) {
        Clock::time_point began = now;
        now += f.work;
        Clock::duration wait = pacer.NextWait(began, now, c.frameRate);
        waits.push_back(wait);
        now += wait + f.extra;
    }
    ASSERT_EQ(waits.size(), c.waits.size());
    using Ms = std::chrono::duration<double, std::milli>;
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(Ms(waits[i]).count(), Ms(c.waits[i]).count(), 1e-3) << "after frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Rows, FramePacing, ::testing::ValuesIn(kPaceCases), ::test::RowName{});

}  // namespace

// The run's figures over game time: one sample per mark with the figures of that moment, the
// members that are not numbers or texts, and the bound a long run keeps to.
#include "engine/core/RunTimeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "support/RowName.h"

namespace {

using engine::RunSummary;
using engine::RunTimeline;
using Json = nlohmann::ordered_json;

// Steps game time the way the runtime adds it up (float frame times into a double), with the
// summary's "clock" set to the time as each frame ends.
void Play(RunTimeline& timeline, RunSummary& summary, double& time, double seconds,
          float dt = 0.02f) {
    const double end = time + seconds;
    while (time + dt / 2 < end) {
        time += dt;
        summary.Set("clock", time);
        timeline.Advance(time, summary);
    }
}

struct BoundCase {
    const char* name;
    std::size_t capacity;
    double seconds;
    double interval;   // the spacing at the end
    std::size_t held;  // samples at the end
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class RunTimelineBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(RunTimelineBound, KeepsEveryMarkOfItsIntervalWithTheFiguresOfThatMoment) {
    const BoundCase& c = GetParam();
    RunSummary summary;
    RunTimeline timeline(std::vector<RunTimeline::Series>{{"clock", "/clock"}}, c.capacity);
    double time = 0;
    Play(timeline, summary, time, c.seconds);

    EXPECT_EQ(timeline.interval(), c.interval);
    ASSERT_EQ(timeline.size(), c.held);
    Json out = timeline.ToJson();
    EXPECT_EQ(out["interval_seconds"], c.interval);
    ASSERT_EQ(out["seconds"].size(), c.held);
    ASSERT_EQ(out["clock"].size(), c.held);
    for (std::size_t i = 0; i < c.held; ++i) {
        double mark = static_cast<double>(i + 1) * c.interval;
        EXPECT_EQ(out["seconds"][i].get<double>(), mark) << i;
        // Taken by the frame that reached the mark, not one later or earlier.
        EXPECT_NEAR(out["clock"][i].get<double>(), mark, 0.011) << i;
    }
}

const BoundCase kBoundCases[] = {
    {"TenSecondsTenSamples", 100, 10, 1, 10},
    {"TenMinutesAtTheFixedStepEndOnTheLastMark", 1000, 600, 1, 600},
    {"FullButNotOver", 4, 4, 1, 4},
    {"OneOverHalvesAndDoubles", 4, 5, 2, 2},
    {"HalvedTwice", 4, 10, 4, 2},
    {"AnOddCapacityActsAsTheEvenOneBelow", 5, 10, 4, 2},
    {"AnHourInAHundredSamples", 100, 3600, 64, 56},
};

INSTANTIATE_TEST_SUITE_P(Runs, RunTimelineBound, ::testing::ValuesIn(kBoundCases), test::RowName{});

TEST(RunTimeline, StandingTimeTakesNoSampleAndALongFrameTakesOneForEachMark) {
    RunSummary summary;
    RunTimeline timeline(std::vector<RunTimeline::Series>{{"n", "/n"}});
    summary.Set("n", 1);
    timeline.Advance(0.5, summary);
    timeline.Advance(0.5, summary);  // the game paused
    EXPECT_EQ(timeline.size(), 0u);
    summary.Set("n", 2);
    timeline.Advance(3.2, summary);
    EXPECT_EQ(timeline.ToJson()["n"], Json::parse("[2, 2, 2]"));
    summary.Set("n", 3);
    timeline.Advance(4.0, summary);
    EXPECT_EQ(timeline.ToJson()["n"], Json::parse("[2, 2, 2, 3]"));
}

TEST(RunTimeline, CopiesNumbersAndTextsAndReadsEverythingElseAsNull) {
    engine::log::Capture log;
    RunSummary summary;
    RunTimeline timeline({{"state", "/state"},
                          {"coins", "/wallet/Coin"},
                          {"share", "/share"},
                          {"later", "/later"},
                          {"wallet", "/wallet"},
                          {"bad", "no-slash"}});
    summary.Set("state", "Playing");
    summary.Set("wallet", Json{{"Coin", 12}});
    summary.Set("share", 0.25);
    timeline.Advance(1, summary);
    summary.Set("state", "Lose");
    summary.Set("later", 7);
    timeline.Advance(2, summary);

    Json out = timeline.ToJson();
    EXPECT_EQ(out["state"], Json::parse(R"(["Playing", "Lose"])"));
    EXPECT_EQ(out["coins"], Json::parse("[12, 12]"));
    EXPECT_TRUE(out["coins"][0].is_number_integer());
    EXPECT_EQ(out["share"], Json::parse("[0.25, 0.25]"));
    EXPECT_EQ(out["later"], Json::parse("[null, 7]"));
    EXPECT_EQ(out["wallet"], Json::parse("[null, null]"));
    EXPECT_EQ(out["bad"], Json::parse("[null, null]"));
    // Lists come in the order they were asked for, after the clock.
    std::vector<std::string> keys;
    for (auto it = out.begin(); it != out.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"interval_seconds", "seconds", "state", "coins",
                                              "share", "later", "wallet", "bad"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("no-slash"), std::string::npos);
}

}  // namespace

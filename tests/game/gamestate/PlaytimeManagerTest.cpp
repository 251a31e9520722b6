// The playtime tracker: counting game time, heartbeats, absences and its saved record.
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "StoreTestFixture.h"

namespace Core::Managers {
namespace {

using GameState::PlaytimeSaveState;
using GameState::SaveRecord;

// Feeds the tracker hand-picked ticks, each a clock second plus a frame length, and checks the
// play time, last heartbeat and absences that come out. SetUp initializes the tracker and gathers
// each reported gap in one list, which starts empty for every test. Ticks count only once the
// game-loaded signal has fired, so the tests fire it before the ticks they expect to count.
// Restore puts in an earlier state, and Persist reads the state back as a record.
class PlaytimeManagerTest : public GameState::test::StoreFixture {
protected:
    void SetUp() override {
        playtime.Initialize();
        playtime.OnReturnFromAwayTime.Add([this](std::int64_t gap) { reported.push_back(gap); });
    }
    std::vector<std::int64_t> reported;
};

TEST_F(PlaytimeManagerTest, CountsOnlyAfterTheGameIsLoaded) {
    Tick(1000, 0.5f);
    EXPECT_EQ(playtime.PlayTime(), 0.0f);
    EXPECT_EQ(playtime.LastHeartbeat(), 0);

    FireGameLoaded();
    FireGameLoaded();  // a second signal must not count frames twice
    engine::log::Capture capture;
    Tick(1000, 0.5f);  // the first heartbeat of a fresh game reports nothing
    Tick(1001, 0.25f);
    // 0.5 and 0.25 are exact in binary, so the sum can be compared exactly; frames counted twice
    // would give 1.5.
    EXPECT_EQ(playtime.PlayTime(), 0.75f);
    EXPECT_EQ(playtime.LastHeartbeat(), 1001);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PlaytimeManagerTest, ReportsGapsOfFiveSecondsOrMore) {
    struct Row {
        std::int64_t previous, next;
        bool reported;
    };
    // The gaps are 4, 5, 0, -10 and 3600 seconds: the limit of five is inclusive, and a clock set
    // back is no absence.
    const Row rows[] = {{1000, 1004, false},
                        {1000, 1005, true},
                        {1000, 1000, false},
                        {1000, 990, false},
                        {1000, 4600, true}};
    FireGameLoaded();
    for (const Row& row : rows) {
        // Replaces the heartbeat the previous row left behind, so each row measures only its own
        // gap.
        playtime.Restore(SaveRecord::Of(PlaytimeSaveState{row.previous, 0}));
        reported.clear();
        engine::log::Capture capture;
        Tick(row.next, 0.016f);
        const std::int64_t gap = row.next - row.previous;
        EXPECT_EQ(reported,
                  row.reported ? std::vector<std::int64_t>{gap} : std::vector<std::int64_t>{})
            << row.previous << " -> " << row.next;
        EXPECT_EQ(capture.Contains("User was away for " + std::to_string(gap) + "s"), row.reported);
        // The heartbeat follows the clock even backwards, as in 1000 to 990.
        EXPECT_EQ(playtime.LastHeartbeat(), row.next);
    }
}

TEST_F(PlaytimeManagerTest, APausedGameAddsNoTimeAndIsNotAway) {
    FireGameLoaded();
    Tick(2000, 0.5f);
    // Sixty ticks one second apart with zero frame time: the heartbeat must move on each of them,
    // or the gap would reach five seconds.
    for (std::int64_t second = 2001; second <= 2060; ++second) Tick(second, 0.0f);
    EXPECT_EQ(playtime.PlayTime(), 0.5f);
    EXPECT_TRUE(reported.empty());
}

TEST_F(PlaytimeManagerTest, TheTimeSinceTheLastSaveCountsAsOneAbsenceAfterARestart) {
    playtime.Restore(SaveRecord::Of(PlaytimeSaveState{5000, 30.0f}));
    FireGameLoaded();
    Tick(5100, 0.02f);
    EXPECT_EQ(reported, std::vector<std::int64_t>{100});
    EXPECT_EQ(playtime.PlayTime(), 30.02f);
}

// At 200 hours a float has steps of 1/16 s, more than a frame lasts; the sum must still grow
// by every frame, and the record keeps the float it always had.
TEST_F(PlaytimeManagerTest, FramesStillCountAfterHundredsOfHours) {
    const float start = 200.0f * 3600.0f;
    playtime.Restore(SaveRecord::Of(PlaytimeSaveState{1000, start}));
    FireGameLoaded();
    constexpr int kFramesInAnHour = 60 * 3600;
    // Integer division puts 60 frames in each second, so heartbeats run from 1000 to 4599 without
    // a gap. Added straight to a float of 720000, a frame of 0.0167 s is under half a step (0.031
    // s) and would round away.
    for (int i = 0; i < kFramesInAnHour; ++i) Tick(1000 + i / 60, 1.0f / 60.0f);
    EXPECT_NEAR(playtime.PlayTime() - start, 3600.0, 1.0);
    EXPECT_NEAR(playtime.Persist().As<PlaytimeSaveState>()->PlayTime - start, 3600.0, 1.0);
}

TEST_F(PlaytimeManagerTest, AnAbsurdHeartbeatDoesNotOverflow) {
    playtime.Restore(
        SaveRecord::Of(PlaytimeSaveState{std::numeric_limits<std::int64_t>::min(), 0}));
    FireGameLoaded();
    // The true difference, 2^64 - 1, does not fit in 64 signed bits.
    Tick(std::numeric_limits<std::int64_t>::max(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(PlaytimeManagerTest, RestoreTakesOnlyItsOwnRecord) {
    const float oddValue = std::bit_cast<float>(0x3f8ccccdu);  // 1.1f, kept bit for bit
    playtime.Restore(SaveRecord::Of(PlaytimeSaveState{42, oddValue}));
    const SaveRecord persisted = playtime.Persist();
    ASSERT_NE(persisted.As<PlaytimeSaveState>(), nullptr);
    EXPECT_EQ(*persisted.As<PlaytimeSaveState>(), (PlaytimeSaveState{42, oddValue}));

    // A record of another type and an empty record both leave the state as it was.
    playtime.Restore(SaveRecord::Of(GameState::GameStateInfo{}));
    playtime.Restore(SaveRecord());
    EXPECT_EQ(playtime.LastHeartbeat(), 42);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(playtime.PlayTime()), 0x3f8ccccdu);

    playtime.Restore(persisted);
    EXPECT_EQ(*playtime.Persist().As<PlaytimeSaveState>(), *persisted.As<PlaytimeSaveState>());
    EXPECT_EQ(playtime.EntryKey(), "PlaytimeManager");
    EXPECT_EQ(&playtime.StateType(), &GameState::RecordType::Of<PlaytimeSaveState>());
}

TEST_F(PlaytimeManagerTest, DisposeStopsTheClockAndTheSignal) {
    FireGameLoaded();
    Tick(100, 1.0f);
    playtime.Dispose();
    Tick(200, 1.0f);
    EXPECT_EQ(playtime.PlayTime(), 1.0f);
    EXPECT_EQ(tick.Count(), 0u);
    EXPECT_EQ(bus.SubscriberCount<Signals::GameLoadedSignal>(), 0u);
}

}  // namespace
}  // namespace Core::Managers

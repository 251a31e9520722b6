// A run recorded with --record and played back from the recording with --input-script ends
// in the same state; a recording with one event moved or left out does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/RowName.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// One run of the game headless (or in an off-screen window) from a fresh data folder.
test::GameRun Play(const fs::path& folder, const std::string& name, std::vector<std::string> args,
                   bool headless = true) {
    fs::path data = folder / (name + "-data");
    fs::create_directories(data);
    std::vector<std::string> common{"--seed",      "7",       "--data-dir",
                                    data.string(), "--stats", (folder / (name + ".json")).string(),
                                    "--log-level", "warning"};
    if (headless)
        common.push_back("--headless");
    args.insert(args.end(), common.begin(), common.end());
    return test::RunGame(args);
}

// What a replay must reproduce: the counts, the wallet, the wall, the states, the hash of
// where everything stands, and the timeline of the figures second by second.
const char* const kStateKeys[] = {"frames",
                                  "game_seconds",
                                  "wallet",
                                  "wall_health",
                                  "enemies_killed",
                                  "enemies_spawned",
                                  "cars_refueled",
                                  "session_states",
                                  "application_states",
                                  "scenes_loaded",
                                  "player_position",
                                  "first_loss_seconds",
                                  "state_fingerprint",
                                  "timeline"};

nlohmann::json EndState(const nlohmann::json& stats) {
    nlohmann::json state = nlohmann::json::object();
    for (const char* key : kStateKeys)
        if (stats.contains(key))
            state[key] = stats[key];
    return state;
}

// The event lines of a recording (not its comments, not its frame times).
std::vector<size_t> EventLines(const std::vector<std::string>& lines) {
    std::vector<size_t> events;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] != '#' && lines[i].find(" dt ") == std::string::npos)
            events.push_back(i);
    return events;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

struct Recording {
    const char* name;
    bool headless;
    std::vector<std::string> timing;  // how the recorded run keeps time
    std::vector<std::string> replayTiming;
    const char* frames;
};

class RecordReplay : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordReplay, TheBotsRunPlayedBackWithoutTheBotEndsTheSame) {
    const Recording& row = GetParam();
    fs::path folder = test::FreshFolder(std::string("record-") + row.name);
    fs::path recording = folder / "input.txt", again = folder / "again.txt";

    std::vector<std::string> recordArgs{"--autoplay", "--frames", row.frames, "--record",
                                        recording.string()};
    recordArgs.insert(recordArgs.end(), row.timing.begin(), row.timing.end());
    test::GameRun original = Play(folder, "original", recordArgs, row.headless);
    ASSERT_EQ(original.exitCode, 0) << original.output;
    ASSERT_TRUE(original.stats.is_object()) << original.output;
    EXPECT_EQ(original.output.find("[error]"), std::string::npos) << original.output;
    const std::string script = Read(recording);
    ASSERT_GT(EventLines(Lines(script)).size(), 50u) << "the bot played: " << script.substr(0, 400);

    // Played back headless, recording again: the same end, and the same recording line for line.
    std::vector<std::string> replayArgs{"--input-script", recording.string(), "--frames",
                                        row.frames,       "--record",         again.string()};
    replayArgs.insert(replayArgs.end(), row.replayTiming.begin(), row.replayTiming.end());
    test::GameRun replay = Play(folder, "replay", replayArgs);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(EndState(replay.stats), EndState(original.stats));
    EXPECT_EQ(Read(again), script);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RecordReplay,
    ::testing::Values(
        // Two minutes at the fixed step: walking, paying, tapping, and a loss or near one.
        Recording{
            "HeadlessFixedStep", true, {"--fixed-dt", "0.02"}, {"--fixed-dt", "0.02"}, "6000"},
        // Real time in a window: the recording carries each frame's length.
        Recording{"WindowRealTime", false, {}, {}, "400"}),
    test::RowName{});

struct Alteration {
    const char* name;
    // Changes the line at `index` of `lines` (an event line in the middle of the run).
    void (*apply)(std::vector<std::string>& lines, size_t index);
};

class AlteredRecording : public ::testing::TestWithParam<Alteration> {};

TEST_P(AlteredRecording, EndsElsewhere) {
    fs::path folder = test::FreshFolder(std::string("record-altered-") + GetParam().name);
    fs::path recording = folder / "input.txt", altered = folder / "altered.txt";
    const std::vector<std::string> timing{"--frames", "3000", "--fixed-dt", "0.02"};
    std::vector<std::string> args{"--autoplay", "--record", recording.string()};
    args.insert(args.end(), timing.begin(), timing.end());
    test::GameRun original = Play(folder, "original", args);
    ASSERT_EQ(original.exitCode, 0) << original.output;

    // A steering move in the middle of the run.
    std::vector<std::string> lines = Lines(Read(recording));
    std::vector<size_t> events = EventLines(lines);
    ASSERT_FALSE(events.empty());
    size_t middle = events.size() / 2;
    while (middle < events.size() && lines[events[middle]].find("finger move") == std::string::npos)
        ++middle;
    ASSERT_LT(middle, events.size());
    GetParam().apply(lines, events[middle]);
    Write(altered, Join(lines));

    args = {"--input-script", altered.string()};
    args.insert(args.end(), timing.begin(), timing.end());
    test::GameRun replay = Play(folder, "replay", args);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(EndState(replay.stats), EndState(original.stats));
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Alterations, AlteredRecording,
    ::testing::Values(Alteration{"OneEventAFrameLater",
                                 [](std::vector<std::string>& lines, size_t i) {
                                     std::string& line = lines[i];
                                     size_t space = line.find(' ');
                                     line = std::to_string(std::stoll(line.substr(0, space)) + 1) +
                                            line.substr(space);
                                 }},
                      Alteration{"OneEventLeftOut",
                                 [](std::vector<std::string>& lines, size_t i) {
                                     lines.erase(lines.begin() + i);
                                 }}),
    test::RowName{});

TEST(RecordReplay, ARecordingThatCannotOrMustNotBeWrittenStopsTheStart) {
    fs::path folder = test::FreshFolder("record-unwritable");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {(folder / "no-such-folder" / "input.txt").string(), "no-such-folder"},
        {"/dev/full", "/dev/full"},
    };
    for (const auto& [file, named] : rows) {
        test::GameRun run = Play(folder, "unwritable", {"--frames", "5", "--record", file});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("station-siege: cannot record input: cannot write"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    }

    // Recording over the script being played would lose it.
    fs::path script = folder / "input.txt";
    Write(script, "3 quit\n");
    test::GameRun over =
        Play(folder, "over", {"--input-script", script.string(), "--record", script.string()});
    EXPECT_EQ(over.exitCode, 1) << over.output;
    EXPECT_NE(over.output.find("--record would write over the input script it plays"),
              std::string::npos)
        << over.output;
    EXPECT_EQ(Read(script), "3 quit\n");
    fs::remove_all(folder);
}

}  // namespace

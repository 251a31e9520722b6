// The migration chain: order of steps, failures and versions no step serves.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Managers/GameState/Migrations/MigrationManager.h"
#include "Core/Managers/GameState/Migrations/TestMigrationTo1.h"
#include "Core/Managers/GameState/PlaytimeSaveState.h"
#include "engine/core/Log.h"

namespace Core::Managers::GameState::Migrations {
namespace {

// Records its run in the data under its own name and moves the version to `to`.
class StepMigration : public IMigration {
public:
    StepMigration(int from, int to, bool fails = false) : _from(from), _to(to), _fails(fails) {}
    int ApplicableTo() const override { return _from; }
    int Migrate(GameStateData& data) override {
        if (_fails)
            throw std::runtime_error("step " + std::to_string(_from) + " broke");
        data.Set(std::to_string(_from) + "->" + std::to_string(_to), SaveRecord());
        return _to;
    }

private:
    int _from, _to;
    bool _fails;
};

std::vector<std::string> Keys(const GameStateData& data) {
    std::vector<std::string> keys;
    for (const auto& entry : data) keys.push_back(entry.first);
    return keys;
}

TEST(MigrationManagerTest, RunsTheChainInVersionOrder) {
    struct Row {
        const char* name;
        std::vector<StepMigration> steps;
        int current;
        int from;
        std::vector<std::string> ran;
        const char* error;  // empty when none
    };
    const Row rows[] = {
        {"AtCurrentVersion", {{0, 1}}, 0, 0, {}, ""},
        {"AboveCurrentVersion", {{0, 1}}, 1, 2, {}, ""},
        {"StepsOutOfListOrder", {{1, 2}, {0, 1}, {2, 3}}, 3, 0, {"0->1", "1->2", "2->3"}, ""},
        {"StepThatSkipsVersions", {{0, 2}, {1, 2}, {2, 3}}, 3, 0, {"0->2", "2->3"}, ""},
        {"FirstApplicableStepWins",
         {{0, 1}, {0, 2}},
         2,
         0,
         {"0->1"},
         "No migration applies to game state version 1"},
        {"StartsFromTheStoredVersion", {{0, 1}, {1, 2}}, 2, 1, {"1->2"}, ""},
        {"NoStepForAVersion",
         {{0, 1}},
         3,
         0,
         {"0->1"},
         "No migration applies to game state version 1"},
        {"StepThatGoesNowhere",
         {{0, 0}},
         1,
         0,
         {"0->0"},
         "Migration from V0 did not move the game state forward (V0)"},
        {"FailingStepKeepsEarlierChanges",
         {{0, 1}, {1, 2, true}, {2, 3}},
         3,
         0,
         {"0->1"},
         "step 1 broke"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<StepMigration> steps = row.steps;
        std::vector<IMigration*> pointers;
        for (auto& step : steps) pointers.push_back(&step);
        MigrationManager manager(pointers, row.current);
        GameStateData data;
        engine::log::Capture capture;
        manager.Migrate(data, row.from);
        EXPECT_EQ(Keys(data), row.ran);
        std::vector<std::string> errors;
        for (const auto& line : capture.Lines()) {
            if (line.level == engine::LogLevel::Error)
                errors.push_back(line.text);
        }
        EXPECT_EQ(errors, std::string_view(row.error).empty()
                              ? std::vector<std::string>{}
                              : std::vector<std::string>{row.error});
    }
}

TEST(MigrationManagerTest, TheRegisteredStepNeverRunsAtTheCurrentLayout) {
    TestMigrationTo1 step;
    EXPECT_EQ(step.ApplicableTo(), 0);
    MigrationManager manager({&step});
    EXPECT_EQ(manager.CurrentGameVersion(), 0);

    // Were the layout at 1, the step would carry a version-0 save over unchanged.
    GameStateData data;
    data.Set("PlaytimeManager", SaveRecord::Of(PlaytimeSaveState{7, 8}));
    MigrationManager nextLayout({&step}, 1);
    engine::log::Capture capture;
    nextLayout.Migrate(data, 0);
    EXPECT_TRUE(capture.Lines().empty());
    ASSERT_EQ(data.Size(), 1u);
    EXPECT_EQ(*data.Find("PlaytimeManager")->As<PlaytimeSaveState>(), (PlaytimeSaveState{7, 8}));
}

}  // namespace
}  // namespace Core::Managers::GameState::Migrations

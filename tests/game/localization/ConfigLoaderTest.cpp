// Configuration objects read from "Configs", and the start-up configuration step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Core/Configs/Configuration.h"
#include "Core/Configs/JsonConfigLoader.h"
#include "engine/core/Log.h"
#include "support/DeepJson.h"
#include "support/TestFolder.h"

namespace {

using Core::Configs::JsonConfigLoader;

// Writes small JSON files into a scratch folder and loads them as a typed object through
// JsonConfigLoader, checking the task's status apart from its optional result. The fixture opens
// the asset database on that folder, so a test that needs a file writes it before the load. A
// missing asset ends in success without a value, while text that cannot be parsed faults the task.
struct SpawnConfig {
    int waves = 3;
    std::string label = "default";
};

void from_json(const nlohmann::json& j, SpawnConfig& c) {
    // value() falls back when the key is absent, but a null label would throw on conversion to a
    // string. The null case below therefore depends on the loader dealing with nulls before this
    // runs.
    c.waves = j.value("waves", c.waves);
    c.label = j.value("label", c.label);
}

class ConfigLoader : public ::testing::Test {
protected:
    static std::filesystem::path MakeScratch() {
        auto path = ::test::FolderForThisTest("config");
        std::filesystem::create_directories(path / "Configs/Gameplay");
        return path;
    }
    ~ConfigLoader() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Must stay above assets, which is constructed from it.
    std::filesystem::path root = MakeScratch();
    engine::content::AssetDatabase assets{root};
};

TEST_F(ConfigLoader, PathsLieUnderConfigs) {
    EXPECT_EQ(JsonConfigLoader::ConfigPath("Spawns"), "Configs/Spawns");
    EXPECT_EQ(JsonConfigLoader::ConfigPath("Spawns", "Gameplay"), "Configs/Gameplay/Spawns");
}

TEST_F(ConfigLoader, ReadsTheObjectAndNullMembersKeepTheirDefaults) {
    std::ofstream(root / "Configs/Gameplay/Spawns.json") << R"({"waves": 7, "label": null})";
    auto task = JsonConfigLoader::LoadConfig<SpawnConfig>(assets, "Spawns", "Gameplay");
    ASSERT_EQ(task.Status(), engine::async::TaskStatus::Succeeded);
    ASSERT_TRUE(task.Result().has_value());
    EXPECT_EQ(task.Result()->waves, 7);
    EXPECT_EQ(task.Result()->label, "default");
}

TEST_F(ConfigLoader, AMissingAssetIsLoggedAndGivesNone) {
    engine::log::Capture log;
    auto task = JsonConfigLoader::LoadConfig<SpawnConfig>(assets, "Absent");
    ASSERT_EQ(task.Status(), engine::async::TaskStatus::Succeeded);
    EXPECT_FALSE(task.Result().has_value());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Unable to load Configs/Absent as TextAsset"});
}

TEST_F(ConfigLoader, TextThatIsNotJsonFailsTheTask) {
    // One text breaks the syntax and the other is nested objects; the message prints 20 characters
    // to stay readable for the long one.
    for (const std::string& text : {std::string("{ waves"), ::test::NestedObjects()}) {
        std::ofstream(root / "Configs/Broken.json", std::ios::trunc) << text;
        engine::log::Capture log;
        auto task = JsonConfigLoader::LoadConfig<SpawnConfig>(assets, "Broken");
        EXPECT_EQ(task.Status(), engine::async::TaskStatus::Faulted) << text.substr(0, 20);
    }
}

TEST(Configuration, LoadMarksTheStepAndCompletesAtOnce) {
    engine::log::Capture log;
    auto task = Core::Configs::Configuration::Load();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Loading configuration", "Configuration loaded"}));
}

}  // namespace

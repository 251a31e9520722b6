// Group volumes on the mixer and the lookup of mixer groups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Core/Managers/Audio/AudioMixerExtensions.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace {

using Core::Managers::Audio::AudioGroup;
using Core::Managers::Audio::AudioMixerExtensions;

// The helper returns a value, so it cannot use the ASSERT macros, which return from a void
// function. It records the failure and then throws, which ends the test before a null mixer is
// dereferenced.
std::unique_ptr<engine::audio::AudioMixer> MakeMixer(const char* text) {
    std::string error;
    auto mixer = engine::audio::AudioMixer::FromJson(text, "Test.json", error);
    EXPECT_TRUE(mixer) << error;
    if (!mixer)
        throw std::runtime_error(error);
    return mixer;
}

// The group names differ in case from the enum's names on purpose. Every parameter starts at 0 dB,
// so a write that should not have happened can be seen.
constexpr const char* kMixer = R"({"name": "TestMixer",
  "groups": [{"name": "Master"}, {"name": "background", "parent": "Master"},
             {"name": "EFFECTS", "parent": "Master"}, {"name": "UI", "parent": "Master"}],
  "exposedParameters": [{"name": "Background_Volume", "group": "background", "default": 0},
                        {"name": "Effects_Volume", "group": "EFFECTS", "default": 0},
                        {"name": "UI_Volume", "group": "UI", "default": 0}]})";

// Each setting becomes 20 * log10(setting) on the parameter of its group: 0.5 gives -6.0206, and
// 0.0001 gives 20 * -4 = -80. Zero is not clamped to a floor but becomes minus infinity.
TEST(AudioMixerExtensions, SettingsBecomeDecibelsOnTheGroupsParameter) {
    struct Row {
        float setting;
        float decibels;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Row rows[] = {
        {1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0001f, -80.0f}, {0.0f, -inf}};
    const std::pair<AudioGroup, const char*> groups[] = {
        {AudioGroup::Background, "Background_Volume"},
        {AudioGroup::Effects, "Effects_Volume"},
        {AudioGroup::UI, "UI_Volume"}};
    auto mixer = MakeMixer(kMixer);
    for (auto [group, parameter] : groups) {
        for (const Row& row : rows) {
            AudioMixerExtensions::SetGroupVolume(*mixer, group, row.setting);
            // No row expects 1, so a read that leaves the variable untouched cannot pass for a
            // result.
            float db = 1;
            ASSERT_TRUE(mixer->GetFloat(parameter, db));
            // Subtracting equal infinities gives NaN, which a tolerance check cannot be relied on
            // to accept, so the infinite row is compared exactly.
            if (std::isinf(row.decibels))
                EXPECT_EQ(db, row.decibels) << parameter;
            else
                EXPECT_NEAR(db, row.decibels, 1e-3f) << parameter << " at " << row.setting;
        }
    }
}

TEST(AudioMixerExtensions, AGroupOutsideTheThreeIsRefusedAndSetsNothing) {
    auto mixer = MakeMixer(kMixer);
    try {
        // The enum's three groups are the valid range, and 3 lies outside it. The error must name
        // the argument, and it must come before any parameter is written.
        AudioMixerExtensions::SetGroupVolume(*mixer, static_cast<AudioGroup>(3), 0.5f);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("audioGroup"), std::string::npos);
    }
    // All three parameters must still hold their default of 0 dB; a setting of 0.5 would have left
    // about -6 on one of them.
    for (const char* parameter : {"Background_Volume", "Effects_Volume", "UI_Volume"}) {
        float db = 1;
        mixer->GetFloat(parameter, db);
        EXPECT_EQ(db, 0.0f) << parameter;
    }
}

TEST(AudioMixerExtensions, GroupsAreFoundUnderMasterWithoutRegardToCase) {
    auto mixer = MakeMixer(R"({"name": "TestMixer",
      "groups": [{"name": "Master"}, {"name": "background", "parent": "Master"},
                 {"name": "EFFECTS", "parent": "Master"}]})");
    engine::log::Capture log;
    auto* background = AudioMixerExtensions::FindMatchingMixerGroup(*mixer, AudioGroup::Background);
    auto* effects = AudioMixerExtensions::FindMatchingMixerGroup(*mixer, AudioGroup::Effects);
    // This mixer has no UI group. The lookup answers with null and one log line naming the group
    // and the mixer, and does not throw.
    auto* ui = AudioMixerExtensions::FindMatchingMixerGroup(*mixer, AudioGroup::UI);

    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Path(), "Master/background");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->Path(), "Master/EFFECTS");
    EXPECT_EQ(ui, nullptr);
    // Comparing the whole log also shows that the two successful lookups wrote nothing.
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"No audio mixer group named UI found on TestMixer"});
}

}  // namespace

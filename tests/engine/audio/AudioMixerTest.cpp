/*
 * Checks how decibel levels become linear gains and how a mixer of named groups is loaded from
 * JSON, searched and driven. FromJson builds the group tree together with its exposed parameters,
 * or returns null and fills the error string. A parameter sets the decibels of one group, and a
 * group's effective gain is the product of the gains from the root down to it. Two tests load the
 * game's own mixer file through GameMixer, so editing that asset can break them; the other mixer
 * tests carry their JSON inline.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Decibels.h"
#include "engine/core/BuildInfo.h"
#include "support/DeepJson.h"
#include "support/TestFiles.h"

using namespace engine::audio;

namespace {

// Negated, this is the decibel level of complete silence, since a gain of 0 has no finite level.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A failed load is reported here without stopping the test, because a fatal assertion cannot be
// used in a function that returns a value. Callers therefore assert on the pointer themselves
// before using it.
std::unique_ptr<AudioMixer> GameMixer() {
    std::string error;
    auto mixer = AudioMixer::FromJson(
        ::test::ReadFile(std::filesystem::path(engine::build::kAssetsDir) / "Audio/Mixer.json"),
        "Audio/Mixer.json", error);
    EXPECT_NE(mixer, nullptr) << error;
    return mixer;
}

// Keeps the order of the groups, so comparing the result also checks the order in which they were
// found.
std::vector<std::string> Names(const std::vector<AudioMixerGroup*>& groups) {
    std::vector<std::string> names;
    for (auto* g : groups) names.push_back(g->Name());
    return names;
}

}  // namespace

TEST(Decibels, ConvertToLinearGain) {
    struct Row {
        float decibels;
        float gain;
    };
    const Row rows[] = {
        {0.0f, 1.0f},    {20.0f * std::log10(0.5f), 0.5f},
        {-20.0f, 0.1f},  {-80.0f, 1e-4f},
        {6.0206f, 2.0f}, {-kInf, 0.0f},
    };
    // Gain is 10^(dB/20), so -20 dB gives 0.1 and -80 dB gives 0.0001. The tolerance scales with
    // the gain: a fixed one would let a wrong result pass at -80 dB, and for a gain of 0 it
    // shrinks to 0 and demands exact silence.
    for (const Row& r : rows) {
        EXPECT_NEAR(DecibelsToGain(r.decibels), r.gain, r.gain * 1e-4f) << r.decibels << " dB";
        // The silent row is left out of the way back because subtracting two infinities gives NaN,
        // which is near nothing. The exact comparison after the loop covers it.
        if (r.gain > 0) {
            EXPECT_NEAR(GainToDecibels(r.gain), r.decibels, 1e-3f);
        }
    }
    EXPECT_EQ(DecibelsToGain(NAN), 0.0f);
    EXPECT_EQ(GainToDecibels(0.0f), -kInf);
}

TEST(AudioMixer, GameMixerHasTheThreeGroupsAndParametersUnderMaster) {
    auto mixer = GameMixer();
    ASSERT_NE(mixer, nullptr);
    // The name comes from the file name, without its folder and extension.
    EXPECT_EQ(mixer->Name(), "Mixer");
    EXPECT_EQ(Names(mixer->FindMatchingGroups("Master")),
              (std::vector<std::string>{"Master", "Background", "Effects", "UI"}));
    const std::pair<const char*, const char*> bound[] = {
        {"Background_Volume", "Master/Background"},
        {"Effects_Volume", "Master/Effects"},
        {"UI_Volume", "Master/UI"},
    };
    for (auto [parameter, path] : bound) {
        SCOPED_TRACE(parameter);
        // Starts away from the expected 0, so the check below passes only if GetFloat really wrote
        // the value.
        float db = 1;
        ASSERT_TRUE(mixer->GetFloat(parameter, db));
        EXPECT_EQ(db, 0.0f);
        // The parameter drives exactly its own group.
        ASSERT_TRUE(mixer->SetFloat(parameter, -12.0f));
        // VolumeDecibels is the group's own level, not the product with its parents, so the groups
        // not driven must still read 0.
        for (const auto& g : mixer->Groups())
            EXPECT_EQ(g->VolumeDecibels(), g->Path() == path ? -12.0f : 0.0f) << g->Path();
        // Back to the default of 0 dB before the next parameter is tried; a level left at -12
        // would fail the next round's check of the other groups.
        ASSERT_TRUE(mixer->ClearFloat(parameter));
    }
}

TEST(AudioMixer, FindsGroupsByWholePathSegments) {
    std::string error;
    auto mixer = AudioMixer::FromJson(R"({"groups": [{"name": "Master"},
        {"name": "Effects", "parent": "Master"}, {"name": "Guns", "parent": "Effects"},
        {"name": "EffectsExtra", "parent": "Master"}]})",
                                      "Test.json", error);
    ASSERT_NE(mixer, nullptr) << error;
    EXPECT_EQ(mixer->Name(), "Test");
    struct Row {
        const char* subPath;
        std::vector<std::string> names;
    };
    // A search path starts at the root and matches whole names: "Master/Effects" finds Effects and
    // Guns below it but not EffectsExtra, "Mast" is only part of a name, and "Effects" does not
    // start at the root. An empty path matches the whole tree.
    const Row rows[] = {
        {"", {"Master", "Effects", "Guns", "EffectsExtra"}},
        {"Master", {"Master", "Effects", "Guns", "EffectsExtra"}},
        {"Master/Effects", {"Effects", "Guns"}},
        {"Master/Effects/Guns", {"Guns"}},
        {"Mast", {}},
        {"Effects", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Names(mixer->FindMatchingGroups(r.subPath)), r.names) << r.subPath;
    EXPECT_EQ(mixer->FindGroup("Master/Effects/Guns")->Name(), "Guns");
    EXPECT_EQ(mixer->FindGroup("Guns"), nullptr);
}

TEST(AudioMixer, GroupGainMultipliesDownTheTree) {
    std::string error;
    auto mixer = AudioMixer::FromJson(R"({"groups": [{"name": "Master", "volume": -6.0206},
        {"name": "Effects", "parent": "Master"}, {"name": "Guns", "parent": "Effects"}],
        "exposedParameters": [{"name": "Effects_Volume", "group": "Effects", "default": -20}]})",
                                      "Test.json", error);
    ASSERT_NE(mixer, nullptr) << error;
    AudioMixerGroup* guns = mixer->FindGroup("Master/Effects/Guns");
    // Master's -6.0206 dB is a gain of 0.5, the parameter's default of -20 dB gives Effects 0.1,
    // and Guns has no volume of its own and counts as 1, so the product is 0.05.
    EXPECT_NEAR(guns->EffectiveGain(), 0.5f * 0.1f, 1e-5f);
    mixer->SetFloat("Effects_Volume", -kInf);
    EXPECT_EQ(guns->EffectiveGain(), 0.0f);
    // Clearing returns to the default from the asset, -20 dB, and not to 0 dB, so the gain is 0.05
    // again.
    mixer->ClearFloat("Effects_Volume");
    EXPECT_NEAR(guns->EffectiveGain(), 0.05f, 1e-5f);
}

TEST(AudioMixer, SetFloatRejectsUnknownNamesAndNanAndClampsLoudLevels) {
    auto mixer = GameMixer();
    ASSERT_NE(mixer, nullptr);
    float db = 0;
    EXPECT_FALSE(mixer->SetFloat("Music_Volume", -3.0f));
    EXPECT_FALSE(mixer->GetFloat("Music_Volume", db));
    EXPECT_FALSE(mixer->ClearFloat("Music_Volume"));

    ASSERT_TRUE(mixer->SetFloat("UI_Volume", -3.0f));
    // NaN is refused and must leave the earlier level in place, which the read below confirms.
    EXPECT_FALSE(mixer->SetFloat("UI_Volume", NAN));
    mixer->GetFloat("UI_Volume", db);
    EXPECT_EQ(db, -3.0f);

    // Too loud a level is not an error here: the call succeeds and stores the maximum. The loader
    // is stricter and refuses such a volume in an asset.
    EXPECT_TRUE(mixer->SetFloat("UI_Volume", 60.0f));
    mixer->GetFloat("UI_Volume", db);
    EXPECT_EQ(db, kMaxDecibels);

    // There is no clamp at the quiet end, so a group can be silenced completely and its gain is
    // exactly 0.
    EXPECT_TRUE(mixer->SetFloat("UI_Volume", -kInf));
    EXPECT_EQ(mixer->FindGroup("Master/UI")->Gain(), 0.0f);
}

TEST(AudioMixer, MalformedAssetsFailWithTheFileAndPlace) {
    struct Row {
        const char* label;
        const char* json;
        const char* error;
    };
    // Must outlive the rows, since one of them keeps a pointer into this string.
    const std::string deep =
        R"({"groups": [{"name": "Master", "volume": )" + test::NestedArrays() + "}]}";
    // The expected text is the start of the message, which leads with the file and the JSON path
    // of the faulty element, counted from 0. The parent rows pin an ordering rule: the first group
    // is the root, and each later one names a parent declared before it, which also rules out
    // cycles.
    const Row rows[] = {
        {"not json", "{", "Bad.json: "},
        {"nested too deep", deep.c_str(), "Bad.json: [json.exception.parse_error"},
        {"not an object", "[]", "Bad.json: expected an object"},
        {"unknown member", R"({"groups": [{"name": "Master"}], "busses": []})",
         "Bad.json: unknown member \"busses\""},
        {"no groups", R"({"exposedParameters": []})", "Bad.json.groups: expected a non-empty"},
        {"empty groups", R"({"groups": []})", "Bad.json.groups: expected a non-empty"},
        {"group without name", R"({"groups": [{}]})", "Bad.json.groups[0]: missing \"name\""},
        {"name of the wrong kind", R"({"groups": [{"name": 3}]})",
         "Bad.json.groups[0].name: expected a string"},
        {"name with a slash", R"({"groups": [{"name": "A/B"}]})",
         "Bad.json.groups[0].name: expected a non-empty name"},
        {"root with parent", R"({"groups": [{"name": "Master", "parent": "Master"}]})",
         "Bad.json.groups[0].parent: the first group is the root"},
        {"second root", R"({"groups": [{"name": "Master"}, {"name": "Other"}]})",
         "Bad.json.groups[1]: missing \"parent\""},
        {"parent declared later",
         R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "B"}, {"name": "B", "parent": "Master"}]})",
         "Bad.json.groups[1].parent: no group named \"B\" is declared before it"},
        {"self parent", R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "A"}]})",
         "Bad.json.groups[1].parent: no group named \"A\""},
        {"duplicate group",
         R"({"groups": [{"name": "Master"}, {"name": "UI", "parent": "Master"}, {"name": "UI", "parent": "Master"}]})",
         "Bad.json.groups[2].name: a group named \"UI\" already exists"},
        {"volume as text", R"({"groups": [{"name": "Master", "volume": "loud"}]})",
         "Bad.json.groups[0].volume: expected a number"},
        {"volume too loud", R"({"groups": [{"name": "Master", "volume": 100}]})",
         "Bad.json.groups[0].volume: expected a level of at most 20 dB"},
        {"parameters not an array", R"({"groups": [{"name": "Master"}], "exposedParameters": {}})",
         "Bad.json.exposedParameters: expected an array"},
        {"parameter on a missing group",
         R"({"groups": [{"name": "Master"}], "exposedParameters": [{"name": "V", "group": "UI", "default": 0}]})",
         "Bad.json.exposedParameters[0].group: no group named \"UI\""},
        {"parameter without default",
         R"({"groups": [{"name": "Master"}], "exposedParameters": [{"name": "V", "group": "Master"}]})",
         "Bad.json.exposedParameters[0]: missing \"default\""},
        {"duplicate parameter",
         R"({"groups": [{"name": "Master"}, {"name": "UI", "parent": "Master"}], "exposedParameters": [
             {"name": "V", "group": "Master", "default": 0}, {"name": "V", "group": "UI", "default": 0}]})",
         "Bad.json.exposedParameters[1].name: a parameter named \"V\" already exists"},
        {"one volume exposed twice",
         R"({"groups": [{"name": "Master"}], "exposedParameters": [
             {"name": "V", "group": "Master", "default": 0}, {"name": "W", "group": "Master", "default": 0}]})",
         "Bad.json.exposedParameters[1].group: the volume of \"Master\" is already exposed as "
         "\"V\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        std::string error;
        EXPECT_EQ(AudioMixer::FromJson(r.json, "Bad.json", error), nullptr);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind(r.error, 0), 0u) << error;
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include "TestPaths.h"
#include "engine/anim/Register.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentError.h"
#include "engine/core/Runtime.h"
#include "support/RowName.h"

using engine::anim::SkeletonData;

namespace {

std::filesystem::path AssetsRoot() {
    return std::filesystem::path(SIEGE_FIXTURES_DIR).parent_path().parent_path() / "assets";
}

template <class T>
bool Seamless(const std::vector<engine::anim::AnimationKey<T>>& keys, float duration) {
    if (keys.size() < 2)
        return true;
    if (keys.back().time != duration)
        return false;
    if constexpr (std::is_same_v<T, float>)
        // Angles: a whole turn (the wheels) comes back to the same pose.
        return std::fabs(std::remainder(keys.front().value - keys.back().value, 360.0f)) < 1e-4f;
    else
        return keys.front().value == keys.back().value;
}

class ActorAnimations : public ::testing::TestWithParam<const char*> {};

TEST_P(ActorAnimations, HaveTheFiveActionsLoopSeamlesslyAndPlayOnTheirRig) {
    engine::content::AssetDatabase assets(AssetsRoot());
    engine::anim::RegisterAnimAssets(assets);
    std::string path = std::string("Animations/") + GetParam();
    auto* data = assets.Get<SkeletonData>(path);
    ASSERT_NE(data, nullptr);
    for (const char* name : {"Idle", "Walk", "Attack", "Hit", "Death"}) {
        const engine::anim::Animation* a = data->Find(name);
        ASSERT_NE(a, nullptr) << path << " has no " << name;
        EXPECT_GT(a->duration, 0) << name;
        EXPECT_FALSE(a->parts.empty()) << name;
    }
    // Looping actions start and end on the same pose, so no pass jumps into the next.
    for (const char* name : {"Idle", "Walk", "Attack"}) {
        const engine::anim::Animation& a = *data->Find(name);
        for (const auto& t : a.parts) {
            EXPECT_TRUE(Seamless(t.position, a.duration)) << name << " " << t.part;
            EXPECT_TRUE(Seamless(t.rotation, a.duration)) << name << " " << t.part;
            EXPECT_TRUE(Seamless(t.scale, a.duration)) << name << " " << t.part;
        }
    }

    // A rig of plain objects named after the parts plays every action to its end.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Test");
    engine::GameObject& root = scene.CreateObject(GetParam());
    for (const std::string& p : data->parts) scene.CreateObject(p, &root);
    root.SetActive(false);
    auto& anim = root.AddComponent<engine::anim::SkeletonAnimation>();
    anim.skeletonData = data;
    root.SetActive(true);
    for (const auto& a : data->animations) {
        ASSERT_NE(anim.state().SetAnimation(0, a.name, false), nullptr);
        for (int i = 0; i < 150; ++i) {
            runtime.Step(0.02f);
            for (const std::string& p : data->parts) {
                engine::Transform& t = root.Find(p)->transform();
                ASSERT_TRUE(std::isfinite(t.localRotation()) && std::isfinite(t.localPosition().y))
                    << a.name << " " << p;
                ASSERT_LT(std::fabs(t.localPosition().x) + std::fabs(t.localPosition().y), 1.0f)
                    << a.name << " moves " << p << " out of the actor";
            }
        }
        EXPECT_TRUE(anim.state().GetCurrent(0)->IsComplete()) << a.name;
    }
    // The hit ends where it began: the overlay leaves no pose behind.
    const auto& hit = *data->Find("Hit");
    for (const auto& t : hit.parts) {
        EXPECT_TRUE(Seamless(t.position, hit.duration)) << t.part;
        EXPECT_TRUE(Seamless(t.rotation, hit.duration)) << t.part;
        EXPECT_TRUE(Seamless(t.color, hit.duration)) << t.part;
    }
}

INSTANTIATE_TEST_SUITE_P(Rigs, ActorAnimations,
                         ::testing::Values("Player", "Zombie", "ZombieBrute", "Car"),
                         ::test::RowName{});

TEST(FlameAnimation, HasTheIdleTheWeaponPlays) {
    engine::content::AssetDatabase assets(AssetsRoot());
    engine::anim::RegisterAnimAssets(assets);
    auto* data = assets.Get<SkeletonData>("Animations/Flame");
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->Find("Idle"), nullptr);
}

TEST(SkeletonDataFile, BrokenFileFailsWithItsNameAndPlace) {
    auto dir = std::filesystem::temp_directory_path() / "siege-anim-test";
    std::filesystem::create_directories(dir / "Animations");
    struct Row {
        const char* text;
        const char* message;
    };
    for (Row row : {Row{R"({"type": "SkeletonData", "parts": ["Body"], "animations": [
                          {"name": "Walk", "parts": [{"part": "Body", "rotation": [
                            {"time": 0.5, "value": 1}, {"time": 0.1, "value": 2}]}]}]})",
                        "keys are not in time order"},
                    Row{R"({"type": "SkeletonData", "parts": ["Body"], "animations": [
                          {"name": "Walk", "parts": [{"part": "Body", "rotation": [
                            {"time": 0, "value": "left"}]}]}]})",
                        "expected a number"},
                    Row{R"({"type": "SkeletonData", "parts": ["Body"], "animations": [
                          {"name": "Walk", "parts": [{"part": "Body", "rotation": [
                            {"time": 0, "value": 1, "ease": "Wobbly"}]}]}]})",
                        "unknown value 'Wobbly'"}}) {
        std::ofstream(dir / "Animations" / "Bad.json") << row.text;
        engine::content::AssetDatabase assets(dir);
        engine::anim::RegisterAnimAssets(assets);
        try {
            assets.Load("Animations/Bad");
            ADD_FAILURE() << row.text;
        } catch (const engine::content::ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("Bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(row.message), std::string::npos) << what;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

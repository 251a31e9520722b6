/*
 * Plays timeline clips on a small object tree and checks what moves, which events run and when.
 * The fixture builds the tree, a two-second clip and the animator; stepping the runtime by 0.02 s
 * then drives playback, and the event callbacks append their names to a shared list that the tests
 * compare. Playback starts when the animator becomes enabled, so a clip has to be in place before
 * its object is switched on. The last test needs no runtime and checks that malformed clip data is
 * refused on reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TimelineAnimator.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using engine::Vec3;
using engine::anim::TimelineAnimator;
using engine::anim::TimelineClip;
using engine::anim::TimelineEvent;
using engine::anim::TimelineTrack;

namespace {

struct Intro : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Gameplay");
    GameObject& root = scene.CreateObject("Intro");
    GameObject& car = scene.CreateObject("Car", &root);
    GameObject& sign = scene.CreateObject("Sign", &root);
    std::vector<std::string> calls;

    TimelineEvent At(float time, std::string name) {
        TimelineEvent e;
        e.time = time;
        engine::content::EventCall call;
        call.operation = name;
        // The name is captured by value because the callback runs long after this function has
        // returned; the fixture is captured by pointer and has to outlive the clip.
        call.invoke = [this, name] { calls.push_back(name); };
        e.calls.calls().push_back(call);
        return e;
    }

    // The car drives in over 2 s; the sign appears at 1 s and fades in.
    TimelineClip Clip() {
        TimelineClip clip;
        TimelineTrack drive;
        drive.target = "Car";
        // Both keyed values run straight from 0 s to 2 s, so the halfway point is easy to predict:
        // at 1 s x is -5 and the rotation 45.
        drive.position = {{0, Vec3{-10, 2, 0}}, {2, Vec3{0, 2, 0}}};
        drive.rotation = {{0, 0}, {2, 90}};
        TimelineTrack show;
        show.target = "Sign";
        show.active = {{0, false}, {1, true}};
        show.alpha = {{1, 0}, {2, 1}};
        clip.tracks = {drive, show};
        clip.events = {At(0, "Begin"), At(1, "InitializeGameplay"), At(2, "DisableAnimation")};
        return clip;
    }

    TimelineAnimator& Make(TimelineClip clip) {
        // The root is switched off while the component is added and given its clip, so that the
        // enabling at the end already finds the clip. Added to an active object, the animator
        // would be enabled while still empty.
        root.SetActive(false);
        auto& a = root.AddComponent<TimelineAnimator>();
        a.clip = std::move(clip);
        root.SetActive(true);
        return a;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    }
};

TEST_F(Intro, KeysMoveTheChildrenAndEventsRunOnceAtTheirTimes) {
    auto& sprite = sign.AddComponent<engine::render::SpriteRenderer>();
    auto& a = Make(Clip());
    EXPECT_EQ(car.transform().localPosition(), (Vec3{-10, 2, 0})) << "the first values at once";
    EXPECT_FALSE(sign.activeSelf());
    Run(1);
    // The event at time 0 belongs to the first step; switching the object on applies the first key
    // values but has not been seen to run a call.
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin"}));
    Run(49);  // 1 s
    EXPECT_NEAR(car.transform().localPosition().x, -5, 1e-3f);
    EXPECT_NEAR(car.transform().localRotation(), 45, 1e-2f);
    // Fifty additions of 0.02 may land a hair below or above 1, so the event at 1 s is checked
    // only after one more frame.
    Run(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "InitializeGameplay"}));
    EXPECT_TRUE(sign.activeSelf());
    // This makes 76 frames, or 1.52 s. The alpha keys rise from 0 at 1 s to 1 at 2 s, which gives
    // 0.52.
    Run(25);
    EXPECT_NEAR(sprite.color.a, 0.52f, 1e-2f);
    // Now at 116 frames, 2.32 s, safely past the last keys and the last event.
    Run(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "InitializeGameplay", "DisableAnimation"}));
    EXPECT_EQ(car.transform().localPosition(), (Vec3{0, 2, 0})) << "the end holds";
    EXPECT_FALSE(a.isPlaying());
    Run(50);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Intro, DisablingTheAnimatorStopsTheClip) {
    TimelineClip clip = Clip();
    auto& a = Make(clip);
    // The intro's last hook switches its own animator off, from inside its event.
    a.clip.events[1].calls.calls()[0].invoke = [&] {
        calls.push_back("InitializeGameplay");
        a.SetEnabled(false);
    };
    // 60 frames are 1.2 s: beyond the event at 1 s that disables the animator, but short of the
    // one at 2 s. The 100 frames further down would pass it if the clip were still running.
    Run(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "InitializeGameplay"}));
    float x = car.transform().localPosition().x;
    Run(100);
    EXPECT_EQ(car.transform().localPosition().x, x) << "a stopped clip moves nothing";
    EXPECT_EQ(calls.size(), 2u);

    a.SetEnabled(true);  // enabling plays it again from the start
    // Read before any step, so the restart itself must have put the first key values back.
    EXPECT_EQ(car.transform().localPosition().x, -10);
    Run(1);
    EXPECT_EQ(calls.back(), "Begin");
}

TEST_F(Intro, LoopingClipRunsItsEventsEveryPass) {
    TimelineClip clip;
    // There are no tracks to give the clip a length, and the single event lies at 0.25 s, so the
    // half-second pass is set explicitly. Ticks fall at 0.25, 0.75, 1.25 and 1.75 s, well away
    // from the end of the run, where rounding could change the count.
    clip.duration = 0.5f;
    clip.loop = true;
    clip.events = {At(0.25f, "Tick")};
    auto& a = Make(clip);
    Run(100);  // 2 s, four passes
    EXPECT_EQ(calls, (std::vector<std::string>(4, "Tick")));
    EXPECT_TRUE(a.isPlaying());
}

TEST_F(Intro, MissingTargetIsReportedAndTheOtherTracksPlay) {
    TimelineClip clip = Clip();
    clip.tracks[1].target = "Nowhere";
    // The capture has to exist before Make, because the missing target is reported while the
    // animator is being enabled.
    engine::log::Capture capture;
    Make(clip);
    EXPECT_TRUE(capture.Contains("Timeline target 'Nowhere' not found below 'Intro'"));
    Run(50);
    // The car covers 5 units a second, so the tolerance of 0.2 allows for two frames of drift.
    EXPECT_NEAR(car.transform().localPosition().x, -5, 0.2f);
}

TEST(TimelineClipReading, RefusesKeysOutOfOrderAndNegativeTimes) {
    using nlohmann::json;
    struct Row {
        json clip;
        const char* message;
    };
    std::vector<Row> rows = {
        {json::parse(R"({"tracks": [{"target": "Car", "rotation":
                        [{"time": 1, "value": 0}, {"time": 0.5, "value": 5}]}]})"),
         "keys are not in time order"},
        {json::parse(R"({"events": [{"time": -1, "calls": []}]})"), "an event before 0"},
        {json::parse(R"({"duration": -2})"), "expected a length of 0 or more"},
    };
    for (auto& row : rows) {
        TimelineClip clip;
        engine::content::FieldVisitor v(row.clip, nullptr, "Scenes/Gameplay.json", "Intro");
        try {
            clip.Fields(v);
            // Reached only when reading did not throw. The failure is recorded without leaving the
            // loop, so the remaining rows are still tried.
            ADD_FAILURE() << row.clip.dump() << " was taken";
        } catch (const engine::content::ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(row.message), std::string::npos) << what;
            EXPECT_NE(what.find("Scenes/Gameplay.json"), std::string::npos) << what;
        }
    }
}

}  // namespace

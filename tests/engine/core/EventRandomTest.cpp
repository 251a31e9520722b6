#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(Event, RaiseUsesTheListAsItStoodWhenRaised) {
    engine::Event<int> e;
    std::vector<std::string> calls;
    engine::Subscription second = 0;
    e.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Remove(second);  // still called this time
        e.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });  // next time
    });
    second = e.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
    EXPECT_FALSE(e.Remove(second)) << "removing an absent subscription is silent";
}

// What a pooled enemy's events go through at every hand-out: cleared from inside their own
// raise, subscribed again, and some handlers removed and added while others stay.
TEST(Event, ClearedInsideItsRaiseItFinishesThatRaiseAndStartsAfresh) {
    engine::Event<int> e;
    std::vector<std::string> calls;
    for (int round = 0; round < 3; ++round) {
        e.Add([&](int v) {
            calls.push_back("clears " + std::to_string(v));
            e.Clear();
        });
        e.Add([&](int v) { calls.push_back("after " + std::to_string(v)); });
        e.Invoke(round);
        EXPECT_FALSE(e.HasSubscribers());
        e.Invoke(9);  // nothing left to call
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"clears 0", "after 0", "clears 1", "after 1",
                                               "clears 2", "after 2"}));

    calls.clear();
    engine::Subscription keep = e.Add([&](int) { calls.push_back("keep"); });
    for (int round = 0; round < 3; ++round) {
        engine::Subscription churn =
            e.Add([&, round](int) { calls.push_back("churn " + std::to_string(round)); });
        e.Invoke(0);
        EXPECT_TRUE(e.Remove(churn));
        EXPECT_EQ(e.Count(), 1u);
    }
    e.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"keep", "churn 0", "keep", "churn 1", "keep",
                                               "churn 2", "keep"}));
    EXPECT_TRUE(e.Remove(keep));

    // A copy has a list of its own from then on.
    e.Add([&](int) { calls.push_back("shared"); });
    engine::Event<int> copy = e;
    copy.Add([&](int) { calls.push_back("copy only"); });
    e.Clear();
    calls.clear();
    e.Invoke(0);
    copy.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"shared", "copy only"}));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        float f = a.Range(-2.0f, 3.0f);
        EXPECT_EQ(f, b.Range(-2.0f, 3.0f));
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        int n = a.Range(0, 4);
        EXPECT_EQ(n, b.Range(0, 4));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 4) << "whole numbers come from half-open ranges";
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(1.5f, 1.5f), 1.5f);
}

TEST(Log, CaptureOffSwitchAndLevels) {
    engine::log::Capture capture;
    engine::log::Info("State changed: {0}", "Gameplay");
    engine::log::Warning("careful");
    EXPECT_TRUE(capture.Contains("State changed: Gameplay"));
    EXPECT_EQ(capture.Lines().at(1).level, engine::LogLevel::Warning);
    engine::log::SetEnabled(false);
    engine::log::Error("hidden");
    engine::log::SetEnabled(true);
    EXPECT_FALSE(capture.Contains("hidden"));
    engine::LogLevel level;
    EXPECT_TRUE(engine::log::ParseLevel("warning", level));
    EXPECT_EQ(level, engine::LogLevel::Warning);
    EXPECT_FALSE(engine::log::ParseLevel("loud", level));
}

TEST(Log, AWarnOnceLineIsWrittenOnceForEachText) {
    engine::log::Capture capture;
    for (int frame = 0; frame < 3; ++frame) {
        engine::log::WarningOnce("Collider on '{0}' has no physics world to join", "Crate");
        engine::log::WarningOnce("Collider on '{0}' has no physics world to join", "Barrel");
        engine::log::ErrorOnce("Cannot open font");
    }
    EXPECT_EQ(capture.Texts(),
              (std::vector<std::string>{"Collider on 'Crate' has no physics world to join",
                                        "Collider on 'Barrel' has no physics world to join",
                                        "Cannot open font"}));
    EXPECT_EQ(capture.Lines().at(2).level, engine::LogLevel::Error);
    // A plain line with the same text is not held back.
    engine::log::Warning("Cannot open font");
    EXPECT_EQ(capture.Count("Cannot open font"), 2u);
    engine::log::ForgetWrittenOnce();
    engine::log::ErrorOnce("Cannot open font");
    EXPECT_EQ(capture.Count("Cannot open font"), 3u);
}

}  // namespace

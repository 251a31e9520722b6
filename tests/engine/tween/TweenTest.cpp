/*
 * Drives the tween manager through a real runtime and checks what tweens do to plain floats,
 * colours and vectors. Each test starts a tween through a getter and setter, advances time with
 * Run or runtime.Step, then reads the value and the callback counters. Nothing moves between those
 * calls, so a value set by hand stays until the next frame. The manager keeps a running tween, not
 * the handle: many tests drop the handle and the tween still plays. Final values are compared
 * exactly, values along the way within a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenWorld.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;

namespace {

struct Value : test::TweenWorld {
    float value = 0;
    GameObject& owner = scene.CreateObject("owner");

    // The address of value is a key for Kill and IsTweening; reading and writing go through the
    // two lambdas. Other tests pass a null target and still animate.
    Tween Make(float to, float duration) {
        return tweens.To(
            &owner, &value, [this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
};

TEST_F(Value, RunsWithTheDefaultEaseToItsEndAndIsThenGone) {
    int completed = 0;
    Tween t = Make(10, 1).OnComplete([&] { ++completed; });
    Run(0.5f);
    // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 of the way, so 7.5 of 10.
    EXPECT_NEAR(value, 7.5f, 1e-3f) << "out-quad is halfway in time, three quarters in value";
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Run(0.2f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Value, ReadsItsStartValueWhenItStartsAfterItsDelay) {
    std::vector<std::string> calls;
    Make(10, 0.2f)
        .SetEase(Ease::Linear)
        .SetDelay(0.1f)
        .OnStart([&] { calls.push_back("start " + std::to_string(static_cast<int>(value))); })
        .OnComplete([&] { calls.push_back("complete"); });
    // Two frames here and three below make up the 0.1 s delay, so the outside change to 4 lands
    // before the start value is read.
    Run(0.04f);
    value = 4;  // moved by something else while the tween waits
    Run(0.06f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 4"}));
    Run(0.1f);
    // Half of the 0.2 s has passed since the start: 4 + (10 - 4) * 0.5 = 7. Had the start been
    // read at creation, this would be 5.
    EXPECT_NEAR(value, 7, 1e-3f);
    Run(0.1f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 4", "complete"}));
}

TEST_F(Value, CompleteJumpsToTheEndAndRunsTheCompletionButKillRunsNothing) {
    struct Row {
        const char* action;
        float expected;
        int completions;
    };
    // After 0.2 s the linear tween stands at 2. A plain kill leaves it there, while the other two
    // rows jump to 10 and count one completion.
    for (Row row : {Row{"complete", 10, 1}, Row{"kill", 2, 0}, Row{"kill completing", 10, 1}}) {
        value = 0;
        int completed = 0, updates = 0;
        Tween t = Make(10, 1).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completed;
        });
        Run(0.2f);
        std::string action = row.action;
        // Taken just before the action, so the last check shows that a plain kill makes no update
        // call, neither at once nor in the second that follows.
        int updatesBefore = updates;
        if (action == "complete")
            t.Complete();
        if (action == "kill")
            t.Kill();
        if (action == "kill completing")
            t.Kill(true);
        EXPECT_NEAR(value, row.expected, 1e-3f) << action;
        EXPECT_EQ(completed, row.completions) << action;
        EXPECT_FALSE(t.IsActive()) << action;
        Run(1);
        EXPECT_NEAR(value, row.expected, 1e-3f) << action << ": nothing moves it afterwards";
        EXPECT_EQ(completed, row.completions) << action;
        if (action == "kill") {
            EXPECT_EQ(updates, updatesBefore);
        }
    }
}

TEST_F(Value, UnscaledTweenRunsWhileGameTimeStands) {
    float scaled = 0, unscaled = 0;
    // Two identical tweens and two identical timers differ only in which clock they follow. At
    // time scale 0 the game-time pair must not advance, yet must still be alive to finish once the
    // scale is back at 1.
    tweens.To(
        &owner, nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    tweens
        .To(
            &owner, nullptr, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f)
        .SetUnscaled();
    bool called = false;
    tweens.DelayedCall(
        0.3f, [&] { called = true; }, /*unscaled=*/true);
    bool gameCall = false;
    tweens.DelayedCall(0.3f, [&] { gameCall = true; });
    runtime.SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(gameCall);
    runtime.SetTimeScale(1);
    Run(0.5f);
    EXPECT_EQ(scaled, 1);
    EXPECT_TRUE(gameCall);
}

TEST_F(Value, BackAndForthLoopRetracesItsEase) {
    int completed = 0;
    Make(1, 0.4f).SetEase(Ease::InQuad).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        ++completed;
    });
    struct Row {
        float at;  // seconds since start
        float expected;
    };
    float now = 0;
    // The second pass plays the first one backwards instead of easing afresh: at 0.6 s it is
    // halfway back and reads 0.5^2 = 0.25, where a fresh in-quad from 1 to 0 would read 0.75. The
    // completion counts once for all three passes, at 1.2 s.
    for (Row row :
         {Row{0.2f, 0.25f}, Row{0.4f, 1}, Row{0.6f, 0.25f}, Row{0.8f, 0}, Row{1.0f, 0.25f}}) {
        Run(row.at - now);
        now = row.at;
        EXPECT_NEAR(value, row.expected, 1e-3f) << "at " << row.at;
        EXPECT_EQ(completed, 0);
    }
    Run(0.2f);
    EXPECT_EQ(value, 1) << "three passes end at the far end";
    EXPECT_EQ(completed, 1);
}

TEST_F(Value, EndlessRestartLoopStartsEachPassAgainAndCannotBeCompleted) {
    Tween t = Make(1, 0.4f).SetEase(Ease::Linear).SetLoops(-1);
    // 0.5 s is one pass of 0.4 s plus 0.1 s, a quarter of the next. At 4.5 s it is eleven passes
    // plus the same 0.1 s, so the value is again 0.25.
    Run(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    Run(4.0f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    // An endless loop has no end to jump to, so Complete leaves it playing and Kill is what stops
    // it.
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Value, SpeedBasedTweenTakesItsLengthFromTheDistance) {
    value = 1;
    // With SetSpeedBased the last argument of Make is a speed: the distance from 1 to 5 is 4, and
    // 4 / 2 gives 2 seconds.
    Tween t = Make(5, 2).SetSpeedBased().SetEase(Ease::Linear);  // 2 units a second
    Run(1);
    EXPECT_NEAR(value, 3, 1e-3f);
    EXPECT_NEAR(t.Duration(), 2, 1e-5f);
    Run(1);
    EXPECT_EQ(value, 5);
}

TEST_F(Value, KeptAliveTweenRestartsFromItsStartValue) {
    int completed = 0;
    // Without auto-kill the finished tween stays active and complete, which is what lets the
    // handle restart it.
    Tween t =
        Make(1, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    Run(0.3f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // A value unlike both ends shows that Restart writes the remembered start of 0 at once, before
    // a frame runs, and doesn't read the current value again.
    value = 0.6f;
    t.Restart();
    EXPECT_EQ(value, 0) << "the start value read the first time";
    Run(0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Run(0.1f);
    EXPECT_EQ(completed, 2);
}

TEST_F(Value, PauseHoldsTheTweenUntilPlay) {
    Tween t = Make(1, 0.2f).SetEase(Ease::Linear);
    Run(0.1f);
    t.Pause();
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.1f);
    EXPECT_EQ(value, 1);
}

TEST_F(Value, DestroyingTheOwnerKillsItsTweensWithoutRunningThem) {
    GameObject& doomed = scene.CreateObject("doomed");
    // The setter holds this raw pointer, so the memory may only be freed once the tween can no
    // longer run.
    float* seen = new float(0);  // freed with the object below, as a component's field would be
    int calls = 0;
    Tween t = tweens
                  .To(
                      &doomed, seen, [seen] { return *seen; },
                      [seen, &calls](float v) {
                          *seen = v;
                          ++calls;
                      },
                      1, 1)
                  .OnComplete([&] { ++calls; });
    Tween timer = tweens.DelayedCall(
        0.5f, [&] { ++calls; }, false, &doomed);
    Run(0.1f);
    int before = calls;
    // Destroy takes effect at the end of the next frame, so the tween still updates once in that
    // Step. That is the one extra call expected below, and the reason the delete comes after the
    // Step.
    doomed.Destroy();
    runtime.Step(0.02f);  // destroyed at the end of this frame
    delete seen;
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(calls, before + 1) << "only the update of the frame it was destroyed in";
    t.Complete();  // a stale handle is safe
    t.Kill(true);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Value, KillByTargetStopsOnlyThatTargetsTweens) {
    float other = 0;
    Make(1, 1).SetEase(Ease::Linear);
    Make(1, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    // Same owner but another target, so this one must survive the kill and reach 1.
    tweens
        .To(
            &owner, &other, [&] { return other; }, [&](float v) { other = v; }, 1, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(tweens.IsTweening(&value));
    // The count of 2 includes the tween that was given the 0.5 s delay.
    EXPECT_EQ(tweens.Kill(&value), 2);
    EXPECT_FALSE(tweens.IsTweening(&value));
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(other, 1);
}

TEST_F(Value, CompletingKillOnATargetLetsTheCompletionStartTheNextTween) {
    // The aiming pattern: finish the running turn (its completion clears a flag), then turn on.
    bool turning = false;
    auto turn = [&](float to) {
        // The kill must come before the flag is set: it runs the old turn's completion, which
        // clears the flag. In the other order the new turn would run with turning false.
        tweens.Kill(&value, true);
        turning = true;
        Make(to, 0.2f).SetEase(Ease::Linear).OnComplete([&] { turning = false; });
    };
    turn(10);
    Run(0.1f);
    turn(20);
    EXPECT_EQ(value, 10) << "the first turn jumped to its end";
    EXPECT_TRUE(turning) << "its completion ran before the new turn began";
    Run(0.2f);
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(turning);
}

TEST_F(Value, VirtualValueFeedsItsCallback) {
    // The screen-shake pattern: both noise gains follow one value down to 0.
    float amplitude = -1, frequency = -1;
    tweens.Virtual(2.5f, 0, 0.5f, [&](float v) { amplitude = frequency = v; });
    runtime.Step(0.02f);
    EXPECT_GT(amplitude, 2.0f);
    EXPECT_EQ(amplitude, frequency);
    Run(0.48f);
    EXPECT_EQ(amplitude, 0);
    EXPECT_EQ(frequency, 0);
}

TEST_F(Value, ColourAndVectorTweensMoveEveryComponent) {
    engine::Color colour{1, 1, 1, 0};
    engine::Vec2 anchored{0, 0};
    tweens
        .To(
            &owner, nullptr, [&] { return colour; }, [&](engine::Color c) { colour = c; },
            engine::Color{0, 0.5f, 1, 1}, 0.4f)
        .SetEase(Ease::Linear);
    tweens
        .To(
            &owner, nullptr, [&] { return anchored; }, [&](engine::Vec2 v) { anchored = v; },
            engine::Vec2{-100, 40}, 0.4f)
        .SetEase(Ease::Linear);
    Run(0.2f);
    // Halfway, each component has its own midpoint: green goes from 1 to 0.5 and reads 0.75, while
    // blue starts at its target and stays at 1.
    EXPECT_NEAR(colour.r, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.g, 0.75f, 1e-3f);
    EXPECT_NEAR(colour.b, 1, 1e-3f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
    EXPECT_NEAR(anchored.x, -50, 1e-2f);
    EXPECT_NEAR(anchored.y, 20, 1e-2f);
}

}  // namespace

/*
 * Builds sequences of tweens, intervals and callbacks, advances the runtime by set amounts of time
 * and compares plain floats with the values the timeline should give. The floats are driven
 * linearly, so each expectation is simply the elapsed share of a step. The fixture supplies the
 * runtime, the scene and the tween manager, and collects callbacks in the order they fire.
 * Looping, restarting, killing, destroyed targets and refused calls are each covered on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenWorld.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Sequence;
using engine::tween::Tween;

namespace {

struct Steps : test::TweenWorld {
    GameObject& owner = scene.CreateObject("owner");
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;

    // Makes a tween of one float through a getter and a setter. Both lambdas capture the caller's
    // float, not the parameter, so they stay valid after this returns. The linear ease makes half
    // the time mean half the way.
    Tween Linear(float& v, float to, float duration) {
        return tweens
            .To(
                &owner, &v, [&v] { return v; }, [&v](float x) { v = x; }, to, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(Steps, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.2f))           // 0.0 - 0.2
        .Join(Linear(b, 1, 0.4f))          // 0.0 - 0.4, with a
        .Append(Linear(c, 1, 0.2f))        // 0.4 - 0.6, after the longest so far
        .Insert(0.1f, Linear(d, 1, 0.2f))  // 0.1 - 0.3
        .AppendInterval(0.1f)
        .AppendCallback([&] { calls.push_back("callback"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // The last tween ends at 0.6 and the interval adds 0.1; Insert does not lengthen the timeline,
    // as its tween is over by 0.3.
    EXPECT_NEAR(s.Duration(), 0.7f, 1e-5f);

    struct Row {
        float at;
        float a, b, c, d;
    };
    float now = 0;
    for (Row row : {Row{0.1f, 0.5f, 0.25f, 0, 0}, Row{0.2f, 1, 0.5f, 0, 0.5f},
                    Row{0.3f, 1, 0.75f, 0, 1}, Row{0.5f, 1, 1, 0.5f, 1}, Row{0.6f, 1, 1, 1, 1}}) {
        // Rows hold absolute times, so only the difference from the last row is run.
        Run(row.at - now);
        now = row.at;
        EXPECT_NEAR(a, row.a, 1e-3f) << "at " << row.at;
        EXPECT_NEAR(b, row.b, 1e-3f) << "at " << row.at;
        EXPECT_NEAR(c, row.c, 1e-3f) << "at " << row.at;
        EXPECT_NEAR(d, row.d, 1e-3f) << "at " << row.at;
    }
    EXPECT_TRUE(calls.empty());
    // Reaches 0.7, where the step's callback sits at the very end and must still come before the
    // completion.
    Run(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Steps, StepsInSequenceReadTheirStartWhenTheirTurnComes) {
    // A bob: up, then back down to where it began, again and again.
    Sequence s = tweens.CreateSequence();
    // Had the second step read its start while being built, it would have gone from 0 to 0 and the
    // value would never come down.
    s.Append(Linear(a, 1, 0.2f)).Append(Linear(a, 0, 0.2f)).SetLoops(-1);
    Run(0.3f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    // At 0.5 s in all, with passes of 0.4 s, this is 0.1 s into the second pass.
    Run(0.2f);
    EXPECT_NEAR(a, 0.5f, 1e-3f) << "second pass, on the way up";
    Run(0.3f);
    EXPECT_NEAR(a, 0.0f, 1e-3f);
    s.Kill();
    Run(0.1f);
    EXPECT_NEAR(a, 0.0f, 1e-3f);
}

TEST_F(Steps, CompleteJumpsEveryStepToItsEndAndKillLeavesThemWhereTheyStand) {
    for (bool complete : {true, false}) {
        a = b = 0;
        calls.clear();
        Sequence s = tweens.CreateSequence();
        s.Append(Linear(a, 1, 0.2f))
            .AppendCallback([&] { calls.push_back("step"); })
            .Append(Linear(b, 1, 0.2f))
            .OnComplete([&] { calls.push_back("complete"); });
        // Stops halfway through the first step, before the callback and the second step have had
        // their turn.
        Run(0.1f);
        if (complete) {
            s.Complete();
            EXPECT_EQ(a, 1);
            EXPECT_EQ(b, 1);
            EXPECT_EQ(calls, (std::vector<std::string>{"complete"}))
                << "the steps' callbacks are skipped unless asked for";
        } else {
            s.Kill();
            EXPECT_NEAR(a, 0.5f, 1e-3f);
            EXPECT_EQ(b, 0);
            EXPECT_TRUE(calls.empty());
        }
        // Runs past the sequence's full length to show that neither ending lets a late callback
        // through.
        Run(0.5f);
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(calls.size(), complete ? 1u : 0u);
    }
}

TEST_F(Steps, CompleteWithCallbacksRunsTheStepsOnTheWay) {
    Sequence s = tweens.CreateSequence();
    s.AppendCallback([&] { calls.push_back("first"); })
        .Append(Linear(a, 1, 0.2f))
        .AppendCallback([&] { calls.push_back("second"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // No time has passed yet, so every step and callback runs inside this one call, in timeline
    // order.
    s.Complete(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "complete"}));
    EXPECT_EQ(a, 1);
}

TEST_F(Steps, ReusedSequenceRestartsFromItsBeginning) {
    // A show sequence made once, paused, kept after completing and restarted on every touch.
    int shown = 0;
    Sequence show = tweens.CreateSequence();
    show.Append(Linear(a, 1, 0.2f)).Join(Linear(b, 1, 0.2f)).SetAutoKill(false).OnComplete([&] {
        ++shown;
    });
    show.Pause();
    Run(0.3f);
    EXPECT_EQ(a, 0) << "built paused";

    for (int round = 1; round <= 2; ++round) {
        // Restart also sets a paused sequence going; nothing else resumes it here.
        show.Restart();
        Run(0.1f);
        EXPECT_NEAR(a, 0.5f, 1e-3f) << "round " << round;
        EXPECT_NEAR(b, 0.5f, 1e-3f) << "round " << round;
        Run(0.1f);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(shown, round);
        EXPECT_TRUE(show.IsActive()) << "kept for the next touch";
        // A restart has to use the start values it remembered: beginning from 0.7, the tween would
        // stand at 0.85 halfway, not at the expected 0.5.
        a = b = 0.7f;  // faded out by something else in between
    }
    show.Restart();
    EXPECT_EQ(a, 0) << "a restart goes back to the start values at once";
}

TEST_F(Steps, RestartInsideItsOwnCompletionPlaysAgain) {
    int rounds = 0;
    Sequence s = tweens.CreateSequence();
    // Without this the sequence would be gone once complete, and the later rounds need it alive.
    s.Append(Linear(a, 1, 0.1f)).SetAutoKill(false);
    // The callback holds its own copy of the handle, and the counter ends the cycle: three rounds
    // of 0.1 s fit into the 0.5 s run below.
    s.OnComplete([&, s]() mutable {
        if (++rounds < 3)
            s.Restart();
    });
    Run(0.5f);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(a, 1);
}

TEST_F(Steps, StartAndCompleteCallbacksOfAFadeRow) {
    // Lock overlays: fades one after another, with a call when it starts and when it ends.
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.1f))
        .Append(Linear(b, 1, 0.3f))
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // A single small step is enough for the start callback, while the completion is still far off.
    runtime.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    Run(0.2f);
    EXPECT_EQ(a, 1);
    // At 0.22 s the second fade is 0.12 s into its 0.3 s, which is 0.4 of the way.
    EXPECT_NEAR(b, 0.4f, 0.05f);
    Run(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(Steps, BackAndForthSequenceRunsItsStepsBackwards) {
    Sequence s = tweens.CreateSequence();
    s.Append(Linear(a, 1, 0.2f)).Append(Linear(b, 1, 0.2f)).SetLoops(2, LoopType::Yoyo);
    Run(0.5f);  // 0.1 s into the backward pass
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    // Now 0.3 s into the backward pass: the second step is fully undone and the first is half
    // undone.
    Run(0.2f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 0);
    Run(0.1f);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Steps, UnscaledSequenceRunsAtTimeScaleZero) {
    int done = 0;
    Sequence s = tweens.CreateSequence();
    // Both steps begin at 0, so the longer one sets the length of 0.5 s and the shorter holds its
    // end value from 0.3 s on.
    s.Insert(0, Linear(a, 1, 0.3f)).Insert(0, Linear(b, 1, 0.5f)).SetUnscaled().OnComplete([&] {
        ++done;
    });
    runtime.SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(Steps, ZeroLengthSequenceCompletesOnItsFirstUpdate) {
    a = 1;
    int done = 0;
    Sequence s = tweens.CreateSequence();
    s.Insert(0, Linear(a, 0, 0)).OnComplete([&] { ++done; });
    // Building alone applies nothing, even with no time to wait; the value and the callback both
    // come with the first step.
    EXPECT_EQ(done, 0);
    runtime.Step(0.02f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(Steps, DelayOfAPlacedTweenMovesItsStart) {
    Sequence s = tweens.CreateSequence();
    // The delay becomes part of the timeline: 0.2 s of waiting and 0.2 s of movement give a length
    // of 0.4 s.
    s.Insert(0, Linear(a, 1, 0.2f).SetDelay(0.2f)).Insert(0, Linear(b, 1, 0.2f));
    EXPECT_NEAR(s.Duration(), 0.4f, 1e-5f);
    Run(0.2f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Run(0.1f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
}

TEST_F(Steps, AnOwnerlessSequenceEndsWhenWhatItAnimatesIsDestroyed) {
    GameObject& sprite = scene.CreateObject("sprite");
    float alpha = 0;
    bool finished = false;
    Sequence s = tweens.CreateSequence();
    // The sequence itself has no owner; the sprite given to its tween is what ties them to an
    // object's life.
    s.Append(tweens.To(
                 &sprite, nullptr, [&] { return alpha; }, [&](float v) { alpha = v; }, 1, 0.4f))
        .OnComplete([&] { finished = true; });
    Run(0.1f);
    sprite.Destroy();
    Run(0.5f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(finished);
}

TEST_F(Steps, MisusesAreRefusedWithAnErrorAndChangeNothing) {
    engine::log::Capture capture;
    Tween running = Linear(a, 1, 0.2f);
    // One step is enough to start the tween, and a started tween can no longer be placed in a
    // sequence.
    runtime.Step(0.02f);
    Sequence s = tweens.CreateSequence();
    s.Append(running);  // already started on its own
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(s.Duration(), 0);
    Run(0.2f);
    EXPECT_EQ(a, 1) << "the refused tween went on by itself";

    Sequence started = tweens.CreateSequence();
    started.Append(Linear(b, 1, 0.2f));
    runtime.Step(0.02f);
    Tween late = Linear(c, 1, 0.1f);
    // Refused because the sequence is already running; the tween then plays by itself, and the
    // sequence keeps its length of 0.2 s.
    started.Append(late);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_NEAR(started.Duration(), 0.2f, 1e-5f);
    Run(0.2f);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(b, 1);

    Tween placed = Linear(d, 1, 0.1f);
    // The sequence plays on although its temporary handle is gone at the end of this statement.
    tweens.CreateSequence().Append(placed);
    placed.Kill();  // driven by its sequence: the handle's controls do nothing
    Run(0.1f);
    EXPECT_EQ(d, 1);
}

}  // namespace

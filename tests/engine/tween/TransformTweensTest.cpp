/*
 * Moves, turns, scales, jumps and shakes one transform through the typed helpers, and reads the
 * result back after set amounts of time. The object hangs under a shifted parent, so world and
 * local values differ and a helper that mixes them up is noticed. Most tests use a linear ease to
 * make halfway values easy to work out. The last test does without the fixture, to see what the
 * helpers do when the runtime has no tween manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenWorld.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

using engine::GameObject;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;
using engine::tween::Tween;
namespace tw = engine::tween;

namespace {

struct Moves : test::TweenWorld {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& object = scene.CreateObject("object", &parent);
    engine::Transform& t = object.transform();

    // With the parent at x = 10, a local x of 1 is a world x of 11.
    Moves() { parent.transform().SetLocalPosition({10, 0, 0}); }
};

TEST_F(Moves, WorldAndLocalMovesAndSingleAxes) {
    tw::Move(t, {12, 4, 0}, 0.2f).SetEase(Ease::Linear);
    Run(0.1f);
    EXPECT_NEAR(t.position().x, 11, 1e-3f);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-3f);
    Run(0.1f);
    EXPECT_NEAR(t.position().y, 4, 1e-4f);

    // Two single-axis tweens run on the same position at once, so each must leave the other's axis
    // alone.
    tw::LocalMoveY(t, 0, 0.2f).SetEase(Ease::Linear);
    tw::LocalMoveX(t, -2, 0.2f).SetEase(Ease::Linear);
    Run(0.2f);
    EXPECT_NEAR(t.localPosition().x, -2, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-4f);

    tw::MoveZ(t, 5, 0.1f);
    Run(0.1f);
    EXPECT_NEAR(t.position().z, 5, 1e-4f);
}

TEST_F(Moves, RotationTakesTheShortestWayOrTurnsAsFarAsAsked) {
    struct Row {
        RotateMode mode;
        bool relative;
        float from, to, halfway, end;
    };
    // Fast goes the shorter way: from 350 to 10 is +20 through 360, and from 10 to 350 is -20
    // through 0. FastBeyond360 turns by the full amount, and the relative row ends at 30 - 360 =
    // -330.
    for (Row row : {Row{RotateMode::Fast, false, 350, 10, 360, 370},
                    Row{RotateMode::Fast, false, 10, 350, 0, -10},
                    Row{RotateMode::FastBeyond360, false, 0, 720, 360, 720},
                    Row{RotateMode::FastBeyond360, true, 30, -360, -150, -330}}) {
        t.SetLocalEulerAngles({0, 0, row.from});
        tw::LocalRotate(t, {0, 0, row.to}, 1, row.mode)
            .SetEase(Ease::Linear)
            .SetRelative(row.relative);
        Run(0.5f);
        EXPECT_NEAR(t.localRotation(), row.halfway, 1e-2f) << row.from << " to " << row.to;
        Run(0.5f);
        // Angles that name the same direction are the same rotation.
        EXPECT_NEAR(std::remainder(t.localRotation() - row.end, 360.0f), 0, 1e-2f);
    }
}

TEST_F(Moves, EndlessSpinAtASpeed) {
    // A busy spinner: a full clockwise turn, relative, at 90 degrees a second, from the start
    // each time.
    t.SetLocalEulerAngles({});
    // Being speed based, the 90 is degrees a second and not a duration, so a turn takes 360 / 90 =
    // 4 s.
    tw::LocalRotate(t, {0, 0, -360}, 90, RotateMode::FastBeyond360)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Run(1);
    EXPECT_NEAR(t.localRotation(), -90, 1e-2f);
    // At 5 s the second turn is 1 s old; the angle is -90 again and not -450, as each loop starts
    // over from the first angle.
    Run(4);
    EXPECT_NEAR(t.localRotation(), -90, 1e-2f) << "once round every 4 seconds";
}

TEST_F(Moves, WorldRotationAccountsForTheParent) {
    parent.transform().SetLocalRotation(30);
    tw::Rotate(t, {0, 0, 90}, 0.2f);
    Run(0.2f);
    EXPECT_NEAR(t.rotation(), 90, 1e-3f);
    // The parent already adds 30 degrees, so a world angle of 90 leaves 90 - 30 = 60 for the
    // object itself.
    EXPECT_NEAR(t.localRotation(), 60, 1e-3f);
}

TEST_F(Moves, ScaleUniformAndBackAndForth) {
    t.SetLocalScale({2, 2, 1});
    tw::Scale(t, Vec3{2.2f, 2.4f, 1}, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_NEAR(t.localScale().y, 2.4f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(t.localScale().y, 2.0f, 1e-3f);
    // The endless tween has to go first, or it would keep writing the scale that the next one
    // shrinks.
    tw::Kill(t);
    // A single number scales all three axes, z included.
    tw::Scale(t, 0, 0.6f);
    Run(0.6f);
    EXPECT_EQ(t.localScale(), (Vec3{0, 0, 0}));
}

TEST_F(Moves, JumpArcsAboveTheLineAndLandsOnTheTarget) {
    t.SetLocalPosition({0, 0, 0});
    // One jump of height 0.3 in 0.4 s, so its top comes at 0.2 s.
    tw::LocalJump(t, {1, 0, 0}, 0.3f, 1, 0.4f).SetEase(Ease::Linear);
    Run(0.2f);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(t.localPosition().y, 0.3f, 1e-3f) << "the top of the arc halfway";
    Run(0.2f);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-5f);

    // Starts where it lands, so x stands still; with two jumps in 0.4 s the object touches down at
    // 0.2 s.
    tw::LocalJump(t, {1, 0, 0}, 0.5f, 2, 0.4f).SetEase(Ease::Linear);
    Run(0.2f);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-3f) << "between two jumps";
}

TEST_F(Moves, RotationShakeStaysWithinItsStrengthFadesAndComesBack) {
    t.SetLocalEulerAngles({0, 0, 5});
    tw::ShakeRotation(t, 0.5f, 10, 10, 90, true);
    float earlyPeak = 0, latePeak = 0;
    // 25 steps of 0.02 s cover the whole 0.5 s; the first 12 count as early and the rest as late.
    for (int i = 0; i < 25; ++i) {
        runtime.Step(0.02f);
        float offset = std::fabs(t.localRotation() - 5);
        EXPECT_LE(offset, 10.001f);
        (i < 12 ? earlyPeak : latePeak) = std::max(i < 12 ? earlyPeak : latePeak, offset);
        EXPECT_EQ(t.localEulerAngles().x, 0) << "a 2D shake turns about z only";
    }
    // A shake that never moved would pass the upper bound, so the early part must also swing by a
    // fair amount.
    EXPECT_GT(earlyPeak, 4.0f);
    EXPECT_LT(latePeak, earlyPeak);
    EXPECT_NEAR(t.localRotation(), 5, 1e-4f);
    EXPECT_FALSE(tw::IsTweening(t));
}

TEST_F(Moves, KillCompleteAndDestroyOnATransform) {
    GameObject& other = scene.CreateObject("other");
    tw::LocalMove(t, {3, 0, 0}, 1);
    tw::Scale(t, 2, 1);
    tw::LocalMove(other.transform(), {3, 0, 0}, 1);
    Run(0.1f);
    // Counts the move and the scale of this transform only; the other object's tween is not
    // touched.
    EXPECT_EQ(tw::Complete(t), 2);
    EXPECT_EQ(t.localPosition(), (Vec3{3, 0, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(tw::Kill(t), 0) << "completed tweens are gone";

    Tween left = tw::LocalMove(t, {0, 0, 0}, 1);
    object.Destroy();
    Run(0.1f);
    EXPECT_FALSE(left.IsActive());
    // The other move is only 0.2 s into its 1 s and outlives the destroyed object.
    EXPECT_TRUE(tw::IsTweening(other.transform()));
}

TEST(TransformTweensWithoutManager, LogAnErrorAndReturnAnEmptyHandle) {
    engine::Runtime runtime;
    // This runtime is made by hand and gets no tween manager; the error names the object so that
    // the caller can be found.
    GameObject& o = runtime.CreateScene("s").CreateObject("lonely");
    engine::log::Capture capture;
    Tween t = tw::Move(o.transform(), {1, 1, 0}, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(capture.Contains("No tween manager in the runtime of 'lonely'"));
    t.SetEase(Ease::InQuad).Kill();  // an empty handle takes every call
    EXPECT_EQ(tw::Kill(o.transform()), 0);
}

}  // namespace

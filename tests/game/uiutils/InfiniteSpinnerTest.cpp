// The busy indicator: which way and how fast it turns, that it keeps turning, that it runs
// on game time, and that disabling stops it and enabling starts it again from upright.
#include "Utils/InfiniteSpinner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/FrameHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "support/RowName.h"

namespace Utils {
namespace {

struct SpinnerRig {
    engine::host::FrameHost host{{.systems = engine::host::Systems::Tweens}};
    engine::Runtime& runtime = host.runtime();
    engine::tween::TweenManager& tweens = host.tweens();
    engine::Scene& scene = runtime.CreateScene("Ui");
    engine::GameObject& object = scene.CreateObject("Spinner");

    InfiniteSpinner& Add(float speed, bool reverse) {
        object.AddComponent<engine::ui::RectTransform>();
        // Built inactive so the fields are set before the spinner is enabled.
        object.SetActive(false);
        auto& s = object.AddComponent<InfiniteSpinner>();
        s.rotationSpeed = speed;
        s.reverse = reverse;
        object.SetActive(true);
        return s;
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.02f)); i < n; ++i)
            runtime.Step(0.02f);
    }
    /// The angle about z within [0, 360).
    float Angle() const {
        float a = std::fmod(object.transform().localEulerAngles().z, 360.0f);
        return a < 0 ? a + 360 : a;
    }
};

// The shortest distance between two angles, so 359.9 and 0.1 are close.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

struct TurnRow {
    const char* name;
    bool reverse;
    float speed;
    float seconds;
    float angle;  // within [0, 360): clockwise turns count down from 360
};

class SpinnerTurns : public ::testing::TestWithParam<TurnRow> {};

TEST_P(SpinnerTurns, AngleFollowsSpeedAndDirection) {
    const TurnRow& row = GetParam();
    SpinnerRig rig;
    rig.Add(row.speed, row.reverse);
    rig.Run(row.seconds);
    EXPECT_LT(AngleGap(rig.Angle(), row.angle), 0.5f) << "angle " << rig.Angle();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spinners, SpinnerTurns, ::testing::Values(
    //       name                    reverse  speed  seconds  angle
    TurnRow{"ClockwiseQuarter",      false,   90,    1,       270},
    TurnRow{"ClockwiseHalf",         false,   90,    2,       180},
    TurnRow{"ClockwiseFullTurn",     false,   90,    4,       0},
    TurnRow{"ClockwiseSecondTurn",   false,   90,    5,       270},
    TurnRow{"ClockwiseManyTurns",    false,   90,    13,      270},
    TurnRow{"ReverseQuarter",        true,    90,    1,       90},
    TurnRow{"ReverseSecondTurn",     true,    90,    6,       180},
    TurnRow{"DefaultSpeed",          false,   50,    3,       210}), ::test::RowName{});
// clang-format on

TEST(InfiniteSpinnerTest, StandsStillWhileGameTimeIsStopped) {
    SpinnerRig rig;
    rig.Add(90, false);
    rig.Run(1);
    rig.runtime.SetTimeScale(0);
    rig.Run(2);
    EXPECT_LT(AngleGap(rig.Angle(), 270), 0.5f);
    rig.runtime.SetTimeScale(1);
    rig.Run(1);
    EXPECT_LT(AngleGap(rig.Angle(), 180), 0.5f);
}

TEST(InfiniteSpinnerTest, DisablingStopsItAndEnablingStartsUpright) {
    SpinnerRig rig;
    InfiniteSpinner& spinner = rig.Add(90, false);
    rig.Run(1);
    spinner.SetEnabled(false);
    rig.Run(1);
    EXPECT_LT(AngleGap(rig.Angle(), 270), 0.5f) << "stopped where it was";
    EXPECT_EQ(rig.tweens.Kill(&rig.object.transform()), 0) << "no tween left running";

    spinner.SetEnabled(true);
    EXPECT_LT(AngleGap(rig.Angle(), 0), 1e-3f) << "upright again";
    rig.Run(0.5f);
    EXPECT_LT(AngleGap(rig.Angle(), 315), 0.5f);

    // The same through the object: deactivating it stops the turn as well.
    rig.object.SetActive(false);
    const float before = rig.Angle();
    rig.Run(1);
    EXPECT_FLOAT_EQ(rig.Angle(), before);
}

TEST(InfiniteSpinnerTest, SpinnerWithoutSpeedStandsStill) {
    for (float speed : {0.0f, -90.0f, NAN}) {
        SpinnerRig rig;
        engine::log::Capture capture;
        rig.Add(speed, false);
        rig.Run(1);
        EXPECT_FLOAT_EQ(rig.Angle(), 0) << speed;
        EXPECT_EQ(capture.Count("InfiniteSpinner on Spinner has no positive rotationSpeed and "
                                "stands still"),
                  1u)
            << speed;
    }
}

}  // namespace
}  // namespace Utils

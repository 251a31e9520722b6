/*
 * Pins the easing curves to known values. A table gives each curve its value at half time, and one
 * parameterized test checks that value together with both ends and the clamping outside them. Two
 * plain tests add what the table cannot show: the symmetry of in-out curves, and that names and
 * curves convert both ways.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/tween/Ease.h"
#include "support/RowName.h"

using engine::tween::Ease;

namespace {

struct EaseRow {
    Ease ease;
    float half;  // the value at t = 1/2
};

// Gives a row the name of its curve, so that a failure names the ease and not just an index.
// GoogleTest needs these names to be unique within the suite.
std::string_view NameOf(const EaseRow& row) {
    return engine::tween::EaseName(row.ease);
}

class EaseValues : public ::testing::TestWithParam<EaseRow> {};

// The ends are compared exactly, since a tween must land on its target without a rounding error,
// while the middle allows for the arithmetic of sines, roots and powers.
TEST_P(EaseValues, StartAtZeroEndAtOneAndPassTheirMiddle) {
    const EaseRow& row = GetParam();
    EXPECT_EQ(engine::tween::Evaluate(row.ease, 0.0f), 0.0f);
    EXPECT_NEAR(engine::tween::Evaluate(row.ease, 0.5f), row.half, 1e-5f);
    EXPECT_EQ(engine::tween::Evaluate(row.ease, 1.0f), 1.0f);
    // Outside the range the ends hold.
    EXPECT_EQ(engine::tween::Evaluate(row.ease, -0.5f), 0.0f);
    EXPECT_EQ(engine::tween::Evaluate(row.ease, 2.0f), 1.0f);
}

// Each Out curve is its In curve turned about the centre, so the two values of a pair add up to 1:
// InCubic gives 0.5^3 = 0.125 and OutCubic 1 - 0.125 = 0.875. Linear and the InOut curves pass
// through 0.5. A new ease needs a row here to be covered.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues,
                         ::testing::Values(EaseRow{Ease::Linear, 0.5f},         //
                                           EaseRow{Ease::InSine, 0.2928932f},   // 1 - cos(pi/4)
                                           EaseRow{Ease::OutSine, 0.7071068f},  // sin(pi/4)
                                           EaseRow{Ease::InOutSine, 0.5f},      //
                                           EaseRow{Ease::InQuad, 0.25f},        //
                                           EaseRow{Ease::OutQuad, 0.75f},       //
                                           EaseRow{Ease::InOutQuad, 0.5f},      //
                                           EaseRow{Ease::InCubic, 0.125f},      //
                                           EaseRow{Ease::OutCubic, 0.875f},     //
                                           EaseRow{Ease::InOutCubic, 0.5f},     //
                                           EaseRow{Ease::InQuart, 0.0625f},     //
                                           EaseRow{Ease::OutQuart, 0.9375f},    //
                                           EaseRow{Ease::InOutQuart, 0.5f},     //
                                           EaseRow{Ease::InQuint, 0.03125f},    //
                                           EaseRow{Ease::OutQuint, 0.96875f},   //
                                           EaseRow{Ease::InOutQuint, 0.5f},     //
                                           EaseRow{Ease::InExpo, 0.03125f},     // 2^-5
                                           EaseRow{Ease::OutExpo, 0.96875f},    //
                                           EaseRow{Ease::InOutExpo, 0.5f},      //
                                           EaseRow{Ease::InCirc, 0.1339746f},   // 1 - sqrt(3/4)
                                           EaseRow{Ease::OutCirc, 0.8660254f},  // sqrt(3/4)
                                           EaseRow{Ease::InOutCirc, 0.5f},      //
                                           EaseRow{Ease::InBack,
                                                   -0.0876975f},  // dips below 0 first
                                           EaseRow{Ease::OutBack, 1.0876975f},    // overshoots 1
                                           EaseRow{Ease::InOutBack, 0.5f},        //
                                           EaseRow{Ease::InElastic, -0.015625f},  //
                                           EaseRow{Ease::OutElastic, 1.015625f},  //
                                           EaseRow{Ease::InOutElastic, 0.5f},     //
                                           EaseRow{Ease::InBounce, 0.234375f},    //
                                           EaseRow{Ease::OutBounce, 0.765625f},   //
                                           EaseRow{Ease::InOutBounce, 0.5f}),
                         ::test::RowName{});

// Passing through 0.5 says little about the shape of an in-out curve, so points on both sides are
// paired as well: InOutQuad gives 2 * 0.3^2 = 0.18 at 0.3 and 0.82 at 0.7, which add up to 1.
TEST(EaseCurves, InOutCurvesAreSymmetricAboutTheirMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuint,
                   Ease::InOutBack, Ease::InOutBounce})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(engine::tween::Evaluate(e, t) + engine::tween::Evaluate(e, 1 - t), 1.0f,
                        1e-5f)
                << engine::tween::EaseName(e) << " at " << t;
}

// Two eases sharing one name would fail here, because the name could read back as only one of
// them.
TEST(EaseNames, EveryEaseReadsBackFromItsName) {
    for (auto& [ease, name] : engine::tween::kEaseNames) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(engine::tween::ParseEase(name, parsed)) << name;
        EXPECT_EQ(parsed, ease);
        EXPECT_EQ(engine::tween::EaseName(ease), name);
    }
    // Starts from a value other than the first enumerator used above, to show that a refused name
    // leaves the caller's variable as it was.
    Ease untouched = Ease::InQuad;
    EXPECT_FALSE(engine::tween::ParseEase("outquad", untouched));
    EXPECT_EQ(untouched, Ease::InQuad);
}

}  // namespace

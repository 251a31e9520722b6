/*
 * Checks how Screen converts between window pixels, where y counts down from the top, and screen
 * pixels, where y counts up from the bottom. One Screen goes through each test, so later
 * expectations build on the sizes and simulated areas set earlier.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

TEST(Screen, SafeAreaIsTheWholeScreenUnlessSimulated) {
    Screen s(540, 960);
    EXPECT_EQ(s.safeArea(), Rect(0, 0, 540, 960));
    // A 60-pixel notch at the top and a 30-pixel bar at the bottom, in window pixels.
    s.SetSimulatedSafeArea(Rect{0, 60, 540, 870});
    // The area ends at window row 60 + 870 = 930, which leaves 960 - 930 = 30 rows below it, so
    // its y becomes 30.
    EXPECT_EQ(s.safeArea(), Rect(0, 30, 540, 870));
    // A smaller window clips the simulated area.
    s.SetSize(400, 600);
    // Rows 60 to 600 remain, 540 high, and reach the bottom edge, hence y = 0.
    EXPECT_EQ(s.safeArea(), Rect(0, 0, 400, 540));
    s.SetSimulatedSafeArea(std::nullopt);
    EXPECT_EQ(s.safeArea(), Rect(0, 0, 400, 600));
}

TEST(Screen, OrientationAndCoordinates) {
    Screen s(540, 960);
    EXPECT_EQ(s.orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(s.WindowToScreen({10, 0}), Vec2(10, 960));
    EXPECT_EQ(s.ScreenToWindow(s.WindowToScreen({33, 700})), Vec2(33, 700));
    s.SetSize(960, 540);
    EXPECT_EQ(s.orientation(), ScreenOrientation::LandscapeLeft);
}

TEST(Screen, ParsesSafeAreaOptions) {
    struct Row {
        const char* text;
        bool ok;
        Rect rect;
    };
    const Row rows[] = {
        {"0,60,540,870", true, {0, 60, 540, 870}},
        {"1.5,2,3,4", true, {1.5f, 2, 3, 4}},
        {"0,60,540", false, {}},
        {"0,60,540,870,1", false, {}},
        {"a,b,c,d", false, {}},
        {"0,0,0,10", false, {}},
        {"0,0,10x,10", false, {}},
        {"", false, {}},
    };
    // The rectangle is compared only for accepted texts; what a refused text leaves in it is not
    // part of the contract.
    for (const Row& row : rows) {
        Rect r;
        EXPECT_EQ(Screen::ParseSafeArea(row.text, r), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(r, row.rect) << row.text;
        }
    }
}

// The views sandbox run as the game: scripted clicks switch main view B in over A, then the
// pop-up over B, and the screenshot shows the pop-up's card on top of the dimmed main view.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/PngFile.h"

namespace {

using test::PixelAt;
using test::Rgb;

TEST(ViewsSandbox, ScriptedClicksShowThePopupOverTheSecondMainView) {
    auto dir = test::FreshFolder("views-sandbox");
    auto png = dir / "popup.png";
    auto run = test::RunGame(
        {"--headless", "--scene", "ViewsSandbox", "--fixed-dt", "0.0166667", "--frames", "202",
         "--input-script", SIEGE_FIXTURES_DIR "/views/PopupOverMainView.txt", "--screenshot",
         png.string(), "--screenshot-frame", "200", "--data-dir", dir.string(), "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(std::filesystem::exists(png)) << run.output;

    SDL_Surface* shot = IMG_Load(png.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
    // Inside the pop-up's amber card, clear of its text and button.
    Rgb card = PixelAt(shot, 100, 575);
    EXPECT_GT(card.r, 230);
    EXPECT_NEAR(card.g, 183, 20);
    EXPECT_LT(card.b, 40);
    // Below the card: main view B's green under the pop-up's dimming backdrop.
    Rgb under = PixelAt(shot, 270, 720);
    EXPECT_GT(under.g, under.r);
    EXPECT_LT(under.g, 0x6a);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(dir);
}

}  // namespace

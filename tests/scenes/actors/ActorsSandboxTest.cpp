// The actors sandbox run as the game: every rig plays every action side by side, and the
// player stands behind and in front of zombies. The run must load and play without a single
// warning or error (a missing part sprite or animation would log one), and the frame shows
// the rigs' painted parts.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

TEST(ActorsSandbox, PlaysEveryRigWithoutComplaint) {
    auto dir = test::FreshFolder("actors-sandbox");
    auto png = dir / "actors.png";
    auto run =
        test::RunGame({"--headless", "--scene", "ActorsSandbox", "--fixed-dt", "0.016", "--frames",
                       "150", "--screenshot", png.string(), "--screenshot-frame", "40",
                       "--data-dir", dir.string(), "--seed", "1", "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("warn"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    ASSERT_TRUE(std::filesystem::exists(png)) << run.output;

    SDL_Surface* shot = IMG_Load(png.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // The player's blue shirt shows in its row; the sandbox has no other blue as strong.
    int blue = 0;
    for (int y = 0; y < rgba->h / 4; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (p[2] > 180 && p[0] < 90 && p[1] > 90 && p[1] < 160)
                ++blue;
        }
    EXPECT_GT(blue, 200);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(dir);
}

}  // namespace

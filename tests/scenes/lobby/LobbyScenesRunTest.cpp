// The welcome screen and the lobby run as the game (the start scene's services, the real
// input path): scripted taps tick both boxes so the play button shows, and open the lobby's
// settings menu over the lobby.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/PngFile.h"

namespace {

using test::PixelAt;
using test::Rgb;

// Runs the scene with the taps of `script` and returns the picture of frame 100.
SDL_Surface* RunAndShoot(const std::string& scene, const std::string& script,
                         const std::filesystem::path& dir) {
    auto png = dir / (scene + ".png");
    auto run = test::RunGame(
        {"--headless", "--scene", scene, "--fixed-dt", "0.0166667", "--frames", "102",
         "--input-script", std::string(SIEGE_FIXTURES_DIR "/lobby/") + script, "--screenshot",
         png.string(), "--screenshot-frame", "100", "--data-dir", dir.string(), "--seed", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // Without the start-up flow the texts still come from the translations, not their keys.
    EXPECT_NE(run.output.find("Translations loaded for"), std::string::npos) << run.output;
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    EXPECT_NE(shot, nullptr) << IMG_GetError() << "\n" << run.output;
    return shot;
}

TEST(LobbyScenes, TickingBothBoxesShowsPlay) {
    auto dir = test::FreshFolder("welcome-run");
    SDL_Surface* shot = RunAndShoot("WelcomeScreen", "AcceptBoth.txt", dir);
    ASSERT_NE(shot, nullptr);
    // The play button's green, below its label, where the info line was.
    Rgb play = PixelAt(shot, 400, 645);
    EXPECT_GT(play.g, play.r + 60);
    EXPECT_GT(play.g, play.b + 60);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(dir);
}

TEST(LobbyScenes, TheMenuButtonOpensTheSettingsOverTheLobby) {
    auto dir = test::FreshFolder("lobby-run");
    SDL_Surface* shot = RunAndShoot("Lobby", "OpenMenu.txt", dir);
    ASSERT_NE(shot, nullptr);
    // The rate-us button's yellow on the menu's card, below its label.
    Rgb rate = PixelAt(shot, 430, 575);
    EXPECT_GT(rate.r, 200);
    EXPECT_LT(rate.b, 120);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(dir);
}

}  // namespace

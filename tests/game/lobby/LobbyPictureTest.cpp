// The welcome screen and the lobby as a player sees them on a 540 x 960 phone, with and
// without a notch, in the game's translations: the screen before and after both terms are
// accepted, the lobby, the lobby dragged to the top of its range and its settings menu. Set
// SIEGE_SCREENSHOT_DIR to keep the pictures.
#include <filesystem>
#include <optional>
#include <string>

#include "LobbyWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/support/Screenshot.h"
#include "support/RowName.h"

namespace lobby_test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct PictureRow {
    const char* name;
    std::optional<engine::Rect> safeArea;  // window pixels: x, y of the top-left, w, h
    Language language;
};

class DrawnLobby : public LobbyWorld {
public:
    DrawnLobby() : LobbyWorld(engine::host::Systems::Renderer) {}
    void TestBody() override {}
    using LobbyWorld::Button;
    using LobbyWorld::Frame;
    using LobbyWorld::Get;
    using LobbyWorld::host;
    using LobbyWorld::LoadLobby;
    using LobbyWorld::LoadWelcomeScreen;
    using LobbyWorld::runtime;
    using LobbyWorld::scene;
    using LobbyWorld::settings;
    using LobbyWorld::Shown;
    using LobbyWorld::Step;
    using LobbyWorld::Toggle;
    using LobbyWorld::views;

    // The element's rectangle in window pixels (top-left origin): x, y, w, h.
    engine::Rect OnScreen(const std::string& path) const {
        engine::Vec3 c[4];
        Get<engine::ui::RectTransform>(path)->GetWorldCorners(c);
        return {c[0].x, kHeight - c[1].y, c[3].x - c[0].x, c[1].y - c[0].y};
    }
    engine::Color PixelIn(const std::string& path, float fx, float fy) {
        engine::Rect r = OnScreen(path);
        return host.renderer().ReadPixel(static_cast<int>(r.x + r.width * fx),
                                         static_cast<int>(r.y + r.height * fy));
    }
    // The share of a grid of points over the element where green stands out.
    float GreenShare(const std::string& path) {
        int green = 0;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                engine::Color c = PixelIn(path, (i + 0.5f) / 10, (j + 0.5f) / 10);
                green += c.g > c.r + 0.2f && c.g > c.b + 0.2f;
            }
        return green / 100.0f;
    }
    void Shoot(const std::string& name) {
        std::filesystem::remove_all(game_test::SaveScreenshot(host.renderer(), runtime, name));
    }
    // Whether the rectangle lies inside the window's safe part.
    void ExpectInside(const std::string& path, const std::optional<engine::Rect>& safe) const {
        engine::Rect area = safe.value_or(engine::Rect{0, 0, kWidth, kHeight});
        engine::Rect r = OnScreen(path);
        EXPECT_GE(r.x, area.x - 0.5f) << path;
        EXPECT_GE(r.y, area.y - 0.5f) << path;
        EXPECT_LE(r.x + r.width, area.x + area.width + 0.5f) << path;
        EXPECT_LE(r.y + r.height, area.y + area.height + 0.5f) << path;
    }
};

class LobbyPicture : public ::testing::TestWithParam<PictureRow> {};

TEST_P(LobbyPicture, TheWelcomeScreenAndTheLobbyAsAPlayerSeesThem) {
    const PictureRow& row = GetParam();
    DrawnLobby w;
    w.host.screen().SetSimulatedSafeArea(row.safeArea);
    ASSERT_TRUE(Translation::LoadFromText(GameTranslations(), row.language));
    w.settings->ChangeBackgroundMusicVolume(0.7f);
    w.settings->ChangeSoundEffectsVolume(0.45f);
    std::string prefix = std::string("lobby-") + row.name + "-";

    // Nothing accepted yet: the info line where play will be, both boxes empty.
    w.LoadWelcomeScreen();
    w.Step(0.1);
    w.Shoot(prefix + "welcome");
    const std::string card = kWelcomeCard;
    w.ExpectInside("WelcomeCanvas/SafeArea/Header", row.safeArea);
    w.ExpectInside(card, row.safeArea);
    EXPECT_FALSE(w.Shown(card + "/PlayButton"));
    engine::Color box = w.PixelIn(card + "/PrivacyToggle", 0.5f, 0.5f);
    EXPECT_GT(box.r + box.g + box.b, 2.4f) << "an empty box is white";
    EXPECT_EQ(w.GreenShare(card + "/PrivacyToggle"), 0);

    // Both accepted: ticks in the boxes and a green play button instead of the info line.
    w.Toggle("PrivacyToggle")->SetIsOn(true);
    w.Toggle("TermsToggle")->SetIsOn(true);
    w.Step(0.1);
    w.Shoot(prefix + "welcome-accepted");
    engine::Color play = w.PixelIn(card + "/PlayButton", 0.85f, 0.5f);
    EXPECT_GT(play.g, play.r + 0.2f);
    EXPECT_GT(w.GreenShare(card + "/PrivacyToggle"), 0.1f) << "a tick in the box";
    w.runtime.UnloadScene(*w.scene);
    w.Step(0.1);

    // The lobby: the title and the menu button in the safe area.
    w.LoadLobby();
    w.Step(0.5);
    w.Shoot(prefix + "lobby");
    w.ExpectInside("LobbyCanvas/TopBar/Title", row.safeArea);
    w.ExpectInside("LobbyCanvas/TopBar/MenuButton", row.safeArea);
    engine::Color menuButton = w.PixelIn("LobbyCanvas/TopBar/MenuButton", 0.15f, 0.5f);
    EXPECT_GT(menuButton.b, menuButton.r + 0.3f);

    // Dragged all the way: the horde beyond the wall.
    for (int i = 0; i < 3; ++i) {
        w.Frame({::test::sdl::MouseMove(270, 300), ::test::sdl::MouseButton(270, 300, true)});
        w.Frame({::test::sdl::MouseMove(270, 900)});
        w.Frame({::test::sdl::MouseButton(270, 900, false)});
        w.Step(1.5);
    }
    EXPECT_NEAR(w.Get<engine::render::Camera>("Main Camera")->transform().position().y, 12, 0.1f);
    w.Shoot(prefix + "lobby-top");

    // The settings menu over the dimmed lobby.
    w.Button("LobbyCanvas/TopBar/MenuButton")->Press();
    w.Step(1.0);
    w.Shoot(prefix + "menu");
    w.ExpectInside(kMenuCard, row.safeArea);
    engine::Color rate = w.PixelIn(std::string(kMenuCard) + "/RateUsButton", 0.9f, 0.5f);
    EXPECT_GT(rate.r, rate.b + 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyPicture,
                         ::testing::Values(PictureRow{"Phone", std::nullopt, Language::En},
                                           PictureRow{"NotchPolish", engine::Rect{0, 90, 540, 830},
                                                      Language::Pl}),
                         test::RowName());

}  // namespace
}  // namespace lobby_test

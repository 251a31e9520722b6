// Pictures of the gameplay screens in the shipped gameplay scene, as a player sees them on a
// 540 x 960 phone, with and without a notch: the heads-up display over play, the pause
// screen over it and the lost screen over it. Set SIEGE_SCREENSHOT_DIR to keep them.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/RowName.h"
#include "support/TestFolder.h"
#include "tests/game/economy/EconomyWorld.h"

namespace screens_test {
namespace {

using VornFramework::Controllers::Gameplay::GameplayLostViewController;
using VornFramework::Controllers::Gameplay::GameplayPauseViewController;
using VornFramework::Controllers::Gameplay::GameView::GameplayGameViewController;

// Draws the shipped gameplay scene at phone size and checks the display, the pause screen and the
// lost screen by where their elements lie and what colour their pixels have. DrawnWorld supplies
// the world and turns interface rectangles into window pixels; the test switches the views in
// turn, lets each settle for a second and shoots it. Pixels are read from the frame last drawn, so
// Shoot has to come before the colour checks of each screen. The size serves both to create the
// window and to flip y.
constexpr int kWidth = 540, kHeight = 960;

struct PictureRow {
    const char* name;
    // Without a value no safe area is simulated, and the test takes the top limit as 0 and the
    // bottom one as the window's height.
    std::optional<engine::Rect> safeArea;  // window pixels: x, y of the top-left, w, h
};

// A fixture used as a plain local object, so that a parameterised test can own one. The empty
// TestBody makes it possible to create, and the using lines open inherited members to the test.
// The framework does not call SetUp on such an object; its constructor has to do the work.
class DrawnWorld : public economy_test::EconomyWorld {
public:
    DrawnWorld() : EconomyWorld(engine::host::Systems::Renderer, kWidth, kHeight) {}
    void TestBody() override {}
    using EconomyWorld::bus;
    using EconomyWorld::coin;
    using EconomyWorld::Get;
    using EconomyWorld::green;
    using EconomyWorld::host;
    using EconomyWorld::loader;
    using EconomyWorld::outer;
    using EconomyWorld::scene;
    using EconomyWorld::settings;
    using EconomyWorld::Step;
    using EconomyWorld::wallet;

    // The element's rectangle in window pixels (top-left origin): x, y, w, h.
    engine::Rect OnScreen(const std::string& path) {
        // Corner 0 is the bottom left, 1 the top left and 3 the bottom right. With the bottom at
        // 800 and the top at 900, the window rectangle starts at y 960 - 900 = 60 and is 100 high.
        // This holds for elements that are not rotated.
        engine::Vec3 c[4];
        Get<engine::ui::RectTransform>(path)->GetWorldCorners(c);
        return {c[0].x, kHeight - c[1].y, c[3].x - c[0].x, c[1].y - c[0].y};
    }
    engine::Color Pixel(float x, float y) {
        return host.renderer().ReadPixel(static_cast<int>(x), static_cast<int>(y));
    }
    // The fractions run from the element's top left, so 0.9, 0.5 is near its right edge at half
    // height.
    engine::Color PixelIn(const std::string& path, float fx, float fy) {
        engine::Rect r = OnScreen(path);
        return Pixel(r.x + r.width * fx, r.y + r.height * fy);
    }
    void Shoot(const std::string& name, const std::filesystem::path& folder) {
        host.renderer().DrawFrame(runtime);
        auto png = folder / (name + ".png");
        // A failed assertion leaves only Shoot, not the calling test, which goes on to its own
        // checks and the clean-up.
        ASSERT_TRUE(host.renderer().SaveScreenshot(png));
        // The copy replaces a picture of the same name from an earlier run. The directory must
        // already exist, as copy_file does not create it and throws.
        if (const char* keep = std::getenv("SIEGE_SCREENSHOT_DIR"))
            std::filesystem::copy_file(png, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

float Brightness(engine::Color c) {
    return (c.r + c.g + c.b) / 3;
}

class ScreensPicture : public ::testing::TestWithParam<PictureRow> {};

TEST_P(ScreensPicture, TheDisplayThePauseScreenAndTheLostScreenAsAPlayerSeesThem) {
    const PictureRow& row = GetParam();
    DrawnWorld w;
    // The safe area is set before the scene loads, so the screens meet it from their first frame.
    w.host.screen().SetSimulatedSafeArea(row.safeArea);
    w.scene = &w.loader->LoadScene("Gameplay-Demo", &w.outer);
    auto& views =
        w.loader->ScopeOf(*w.scene)->Resolve<VornFramework::Managers::GameplayViewManager>();
    w.Step(0.02);
    views.SwitchInView<GameplayGameViewController>(false);
    // The wallet exists only once the scene is loaded, so it is looked up here. Red is never
    // collected, which is why its item must stay hidden.
    w.wallet = w.Get<economy_test::ResourcesManager>("Economy");
    w.wallet->CollectResources(w.coin, 37);
    w.wallet->CollectResources(w.green, 5);
    // Fired after the game view is switched in, because the wave panel ignores waves that come
    // while its screen is not shown.
    w.bus->Fire(VornFramework::Signals::InitializeWaveModeSignal(3));
    w.settings->ChangeBackgroundMusicVolume(0.7f);
    w.settings->ChangeSoundEffectsVolume(0.45f);
    w.Step(1.0);
    auto folder = test::FolderForThisTest("screens");
    std::string prefix = std::string("screens-") + row.name + "-";

    // The display: coins and greens in the bar (no reds yet), the third wave in the middle,
    // the pause button opposite, all inside the safe area.
    w.Shoot(prefix + "hud", folder);
    // 90 for the notched phone, 0 for the plain one.
    const float safeTop = row.safeArea ? row.safeArea->y : 0;
    const std::string bar = "Hud/GameView/Display/ResourceBar/";
    engine::Rect coin = w.OnScreen(bar + "Coin"),
                 button = w.OnScreen("Hud/GameView/Display/PauseButton");
    EXPECT_GE(coin.y, safeTop);
    EXPECT_GE(button.y, safeTop);
    EXPECT_LE(button.x + button.width, kWidth);
    EXPECT_FALSE(w.scene->Find(bar + "Red")->activeInHierarchy());
    EXPECT_GE(w.OnScreen("Hud/GameView/Display/WavePanel").y, safeTop);
    engine::Color blue = w.PixelIn("Hud/GameView/Display/PauseButton", 0.2f, 0.5f);
    EXPECT_GT(blue.b, blue.r + 0.3f);
    engine::Color gold = w.PixelIn(bar + "Coin/Icon", 0.5f, 0.5f);
    EXPECT_GT(gold.r, gold.b + 0.3f);
    // Beside the card, once the pause screen is on: the same place, dimmed.
    engine::Color field = w.Pixel(kWidth / 2.0f, kHeight - 40.0f);

    // The undimmed pixel has to be read before this switch, as the pause screen darkens the same
    // spot.
    views.SwitchInView<GameplayPauseViewController>(false);
    w.Step(1.0);
    w.Shoot(prefix + "pause", folder);
    engine::Rect card = w.OnScreen("Hud/PauseView/SafeArea/Card");
    EXPECT_GE(card.y, safeTop);
    EXPECT_LE(card.y + card.height,
              row.safeArea ? row.safeArea->y + row.safeArea->height : static_cast<float>(kHeight));
    // The overlay must take away over 40 % of the brightness: a field of 0.5 has to fall below
    // 0.3.
    EXPECT_LT(Brightness(w.Pixel(kWidth / 2.0f, kHeight - 40.0f)), Brightness(field) * 0.6f);
    engine::Color go = w.PixelIn("Hud/PauseView/SafeArea/Card/ContinueButton", 0.9f, 0.5f);
    EXPECT_GT(go.g, go.r + 0.2f);

    // The pause screen goes out first, so the lost screen lies over the game display alone.
    views.SwitchOutView<GameplayPauseViewController>(false);
    views.SwitchInView<GameplayLostViewController>(false);
    w.Step(1.0);
    w.Shoot(prefix + "lost", folder);
    engine::Color restart = w.PixelIn("Hud/LostView/SafeArea/Card/RestartButton", 0.9f, 0.5f);
    // Red and green both well above blue means a yellow or orange button, which tells it from the
    // green one on the pause screen.
    EXPECT_GT(restart.r, restart.b + 0.3f);
    EXPECT_GT(restart.g, restart.b + 0.2f);
    EXPECT_GE(w.OnScreen("Hud/LostView/SafeArea/Card").y, safeTop);
    std::filesystem::remove_all(folder);
}

// The notched area runs from y 90 to 920, which also keeps 40 pixels free at the bottom.
INSTANTIATE_TEST_SUITE_P(GameplayScreens, ScreensPicture,
                         ::testing::Values(PictureRow{"Phone", std::nullopt},
                                           PictureRow{"Notch", engine::Rect{0, 90, 540, 830}}),
                         test::RowName());

}  // namespace
}  // namespace screens_test

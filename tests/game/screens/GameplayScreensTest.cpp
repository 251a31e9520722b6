// The gameplay screens from their template: the heads-up display's resource bar, hidden
// interface and wave panel, the pause screen's sliders, interface button and legal pages,
// and the session's bindings of every screen's buttons.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ScreensWorld.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/RowName.h"

namespace screens_test {
namespace {

using State = Core::ViewManager::UIView::State;

class GameplayScreens : public ScreensWorld {};

TEST_F(GameplayScreens, AKindAppearsWithItsFirstUnitAndEveryChangeShowsAtOnce) {
    wallet->CollectResources(red, 4);
    SwitchIn<GameplayGameViewController>();
    // Shown: only what the wallet holds, counted when the bar came on.
    EXPECT_FALSE(ItemShown("Coin"));
    EXPECT_TRUE(ItemShown("Red"));
    EXPECT_EQ(ItemCount("Red"), "4");

    wallet->CollectResources(coin);
    EXPECT_TRUE(ItemShown("Coin"));
    EXPECT_EQ(ItemCount("Coin"), "1");
    EXPECT_FALSE(ItemShown("Green"));

    // Paying shows the wallet's count at once, and a kind paid down to 0 stays in the bar.
    wallet->PayResource(red, 3);
    EXPECT_EQ(ItemCount("Red"), "1");
    wallet->PayResource(coin, 1);
    EXPECT_TRUE(ItemShown("Coin"));
    EXPECT_EQ(ItemCount("Coin"), "0");

    // Switched out, the bar stops following the wallet; back in, it catches up.
    SwitchOut<GameplayGameViewController>();
    wallet->CollectResources(green, 7);
    SwitchIn<GameplayGameViewController>();
    EXPECT_TRUE(ItemShown("Green"));
    EXPECT_EQ(ItemCount("Green"), "7");
}

TEST_F(GameplayScreens, TheInterfaceButtonHidesAndShowsTheDisplayAndAHiddenOneStaysHidden) {
    SwitchIn<GameplayGameViewController>();
    SwitchIn<GameplayPauseViewController>();
    ASSERT_FLOAT_EQ(DisplayAlpha(), 1);
    engine::ui::Button* toggle = Button(std::string(kCard) + "/HideUIButton");
    toggle->Press();
    EXPECT_FLOAT_EQ(DisplayAlpha(), 0);
    toggle->Press();
    EXPECT_FLOAT_EQ(DisplayAlpha(), 1);
    toggle->Press();
    EXPECT_EQ(hideUI, (std::vector<bool>{true, false, true}));
    SwitchOut<GameplayPauseViewController>();

    // Shown again after being switched out, the display takes the setting before it fades
    // in: the screen's fade runs, the display stays transparent.
    SwitchOut<GameplayGameViewController>();
    SwitchIn<GameplayGameViewController>();
    EXPECT_EQ(game->state(), State::Shown);
    EXPECT_FLOAT_EQ(Get<engine::ui::CanvasGroup>(kGame)->alpha, 1);
    EXPECT_FLOAT_EQ(DisplayAlpha(), 0);
    // Nothing but the setting moves it while the screen is out.
    SwitchOut<GameplayGameViewController>();
    settings->ChangeHideUI(false);
    EXPECT_FLOAT_EQ(DisplayAlpha(), 0);
    SwitchIn<GameplayGameViewController>();
    EXPECT_FLOAT_EQ(DisplayAlpha(), 1);
}

TEST_F(GameplayScreens, OpeningPauseShowsTheStoredVolumesAndEachChangeIsOneSignal) {
    settings->ChangeBackgroundMusicVolume(0.3f);
    settings->ChangeSoundEffectsVolume(0.8f);
    music.clear();
    sound.clear();

    SwitchIn<GameplayPauseViewController>();
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->value(), 0.3f);
    EXPECT_FLOAT_EQ(Slider("SoundSlider")->value(), 0.8f);
    EXPECT_TRUE(music.empty());
    EXPECT_TRUE(sound.empty());

    Slider("MusicSlider")->SetValue(0.5f);
    Slider("MusicSlider")->SetValue(0.5f);  // no change, no signal
    Slider("MusicSlider")->SetValue(0.6f);
    Slider("SoundSlider")->SetValue(0.1f);
    EXPECT_EQ(music, (std::vector<float>{0.5f, 0.6f}));
    EXPECT_EQ(sound, (std::vector<float>{0.1f}));
    EXPECT_FLOAT_EQ(settings->BackgroundMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(preferences.GetFloat("BackgroundMusicVolume", -1), 0.6f);

    // Closed and opened again: one listener per slider, not two, and none while closed.
    SwitchOut<GameplayPauseViewController>();
    Slider("MusicSlider")->SetValue(0.9f);
    EXPECT_EQ(music.size(), 2u);
    SwitchIn<GameplayPauseViewController>();
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->value(), 0.6f);
    Slider("MusicSlider")->SetValue(0.2f);
    EXPECT_EQ(music, (std::vector<float>{0.5f, 0.6f, 0.2f}));
}

// A dragged slider tells every value it passes through, one signal each.
class PointedScreens : public ScreensWorld {
protected:
    PointedScreens() : ScreensWorld(engine::host::Systems::Interface) {}
    engine::ui::EventSystem& events() { return *engine::ui::EventSystem::Of(runtime); }
    // Window pixels of a point `share` of the way across the element at `path`, mid-height.
    engine::Vec2 At(const std::string& path, float share = 0.5f) const {
        engine::Vec3 corners[4];
        Get<engine::ui::RectTransform>(path)->GetWorldCorners(corners);
        engine::Vec3 p = corners[0] + (corners[3] - corners[0]) * share;
        p.y = (corners[0].y + corners[1].y) / 2;
        return engine::render::Screen::Of(runtime).ScreenToWindow({p.x, p.y});
    }
    void Click(const std::string& path) {
        engine::Vec2 p = At(path);
        events().PointerDown(p.x, p.y);
        events().PointerUp(p.x, p.y);
    }
};

TEST_F(PointedScreens, DraggingTheMusicSliderFiresOneSignalPerValue) {
    SwitchIn<GameplayPauseViewController>();
    std::string path = std::string(kCard) + "/MusicSlider";
    engine::Vec2 from = At(path, 0.2f), to = At(path, 0.8f);
    events().PointerDown(from.x, from.y);
    for (int i = 1; i <= 4; ++i) {
        float x = from.x + (to.x - from.x) * static_cast<float>(i) / 4;
        events().PointerMove(x, from.y);
    }
    events().PointerUp(to.x, to.y);
    ASSERT_GE(music.size(), 4u);
    for (size_t i = 1; i < music.size(); ++i) EXPECT_GT(music[i], music[i - 1]) << i;
    EXPECT_FLOAT_EQ(settings->BackgroundMusicVolume(), music.back());
    EXPECT_TRUE(sound.empty());
}

TEST_F(PointedScreens, ThePauseButtonStillTakesTouchesWhileTheDisplayIsHidden) {
    SwitchIn<GameplayGameViewController>();
    int pauses = 0;
    game->BindSettings([&] { ++pauses; });
    settings->ChangeHideUI(true);
    ASSERT_FLOAT_EQ(DisplayAlpha(), 0);
    Click(std::string(kDisplay) + "/PauseButton");
    EXPECT_EQ(pauses, 1);
}

// Every button the session binds: a bind replaces the earlier one, a button never bound does
// nothing, and hiding its screen unbinds it.
struct BindWorld : ScreensWorld {
    void TestBody() override {}
    using ScreensWorld::Button;
    using ScreensWorld::game;
    using ScreensWorld::lost;
    using ScreensWorld::pause;
    using ScreensWorld::SwitchIn;
    using ScreensWorld::SwitchOut;
};

struct BindRow {
    const char* name;
    const char* button;
    std::function<void(BindWorld&, std::function<void()>)> bind;
    std::function<void(BindWorld&)> show, hide;
};

template <class V>
BindRow Row(const char* name, const char* button,
            std::function<void(BindWorld&, std::function<void()>)> bind) {
    return {name, button, std::move(bind),
            [](BindWorld& w) {
                if constexpr (!std::is_same_v<V, GameplayGameViewController>)
                    w.SwitchIn<V>();
            },
            [](BindWorld& w) { w.SwitchOut<V>(); }};
}

class Bindings : public ::testing::TestWithParam<BindRow> {};

TEST_P(Bindings, ABindReplacesTheLastAndHidingTheScreenUnbindsIt) {
    const BindRow& row = GetParam();
    BindWorld w;
    w.SwitchIn<GameplayGameViewController>();
    row.show(w);
    engine::ui::Button* button = w.Button(row.button);
    button->Press();  // never bound: nothing happens

    std::vector<int> calls;
    row.bind(w, [&] { calls.push_back(1); });
    row.bind(w, [&] { calls.push_back(2); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{2}));

    row.hide(w);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    GameplayScreens, Bindings,
    ::testing::Values(
        Row<GameplayGameViewController>("Pause", "Hud/GameView/Display/PauseButton",
                                        [](BindWorld& w, std::function<void()> f) {
                                            w.game->BindSettings(std::move(f));
                                        }),
        Row<GameplayPauseViewController>("Continue", "Hud/PauseView/SafeArea/Card/ContinueButton",
                                         [](BindWorld& w, std::function<void()> f) {
                                             w.pause->BindContinue(std::move(f));
                                         }),
        Row<GameplayPauseViewController>("Exit", "Hud/PauseView/SafeArea/Card/ExitButton",
                                         [](BindWorld& w, std::function<void()> f) {
                                             w.pause->BindExit(std::move(f));
                                         }),
        Row<GameplayLostViewController>("Restart", "Hud/LostView/SafeArea/Card/RestartButton",
                                        [](BindWorld& w, std::function<void()> f) {
                                            w.lost->BindRestart(std::move(f));
                                        })),
    test::RowName());

TEST_F(GameplayScreens, PopUpsLeaveTheGameScreenShownAndBound) {
    SwitchIn<GameplayGameViewController>();
    int pauses = 0;
    game->BindSettings([&] { ++pauses; });
    SwitchIn<GameplayPauseViewController>();
    SwitchOut<GameplayPauseViewController>();
    SwitchIn<GameplayLostViewController>();
    EXPECT_EQ(game->state(), State::Shown);
    EXPECT_EQ(lost->state(), State::Shown);
    Button(std::string(kDisplay) + "/PauseButton")->Press();
    EXPECT_EQ(pauses, 1);
}

TEST_F(GameplayScreens, TheWavePanelComesOnWithAWaveWhileTheScreenIsShown) {
    engine::GameObject* panel = scene->Find(std::string(kDisplay) + "/WavePanel");
    // Before the screen is shown a wave changes nothing on it.
    bus->Fire(VornFramework::Signals::InitializeWaveModeSignal(1));
    SwitchIn<GameplayGameViewController>();
    EXPECT_FALSE(panel->activeInHierarchy());
    bus->Fire(VornFramework::Signals::InitializeWaveModeSignal(1));
    EXPECT_TRUE(panel->activeInHierarchy());
    // Switched on in the middle of the announcement, the panel still shows that wave.
    EXPECT_EQ(Get<engine::ui::Text>(std::string(kDisplay) + "/WavePanel/Wave")->text, "Wave: 1");
    bus->Fire(VornFramework::Signals::InitializeWaveModeSignal(2));
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(Get<engine::ui::Text>(std::string(kDisplay) + "/WavePanel/Wave")->text, "Wave: 2");
}

TEST_F(GameplayScreens, TheLegalButtonsOpenTheirPagesOnTheSite) {
    SwitchIn<GameplayPauseViewController>();
    Button(std::string(kCard) + "/TermsButton")->Press();
    Button(std::string(kCard) + "/PrivacyButton")->Press();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://station-siege.example/terms-of-service",
                                                "https://station-siege.example/privacy-policy"}));
    // A site that is not a web address opens nothing and says why.
    pause->siteAddress = "file:///etc";
    Button(std::string(kCard) + "/TermsButton")->Press();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(Logged("is not an http or https address"), 1u);
}

struct AddressRow {
    const char* name;
    const char* site;
    const char* expected;
};

class PageAddresses : public ::testing::TestWithParam<AddressRow> {};

TEST_P(PageAddresses, OnlyWebAddressesAreMade) {
    EXPECT_EQ(GameplayPauseViewController::PageAddress(GetParam().site, "/privacy-policy"),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameplayScreens, PageAddresses,
    ::testing::Values(
        AddressRow{"Https", "https://example.org", "https://example.org/privacy-policy"},
        AddressRow{"TrailingSlash", "https://example.org//", "https://example.org/privacy-policy"},
        AddressRow{"Http", "HTTP://example.org", "HTTP://example.org/privacy-policy"},
        AddressRow{"File", "file:///home", ""}, AddressRow{"Script", "javascript:alert(1)//", ""},
        AddressRow{"NoScheme", "example.org", ""}, AddressRow{"Empty", "", ""},
        AddressRow{"Space", "https://exa mple.org", ""}),
    test::RowName());

}  // namespace
}  // namespace screens_test

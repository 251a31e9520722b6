// The lobby as shipped: its scope, the menu button and the settings menu's bindings, which
// exist only while the menu is displayed.
#include <string>
#include <vector>

#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "LobbyWorld.h"

namespace lobby_test {
namespace {

using State = Core::ViewManager::UIView::State;

// A std::string rather than the plain character pointer, so that paths can be built with +.
const std::string kMenu = kMenuCard;
const std::string kMenuButton = "LobbyCanvas/TopBar/MenuButton";

// Records each volume signal that reaches the bus, so a test can check both the value announced
// and that nothing was announced.
class LobbyMenu : public LobbyWorld {
protected:
    // Subscribing here, before a test loads the lobby, means that signals raised during loading
    // are recorded too.
    LobbyMenu() {
        bus->Subscribe<Core::Signals::BackgroundMusicVolumeChangedSignal>(
            this, [this](const Core::Signals::BackgroundMusicVolumeChangedSignal& s) {
                music.push_back(s.Value());
            });
        bus->Subscribe<Core::Signals::SoundEffectsVolumeChangedSignal>(
            this, [this](const Core::Signals::SoundEffectsVolumeChangedSignal& s) {
                sounds.push_back(s.Value());
            });
    }
    // The handlers write into music and sounds, which are destroyed before the base class's
    // destructor runs, so they have to leave the bus here.
    ~LobbyMenu() override {
        bus->TryUnsubscribe<Core::Signals::BackgroundMusicVolumeChangedSignal>(this);
        bus->TryUnsubscribe<Core::Signals::SoundEffectsVolumeChangedSignal>(this);
    }

    // Run-time listeners of the menu's five controls: exit, rate-us, change-difficulty, music,
    // sounds.
    std::vector<size_t> MenuListeners() const {
        // The order matters: the tests compare this list position by position, with
        // change-difficulty third.
        return {Button(kMenu + "/CloseButton")->onClick.listenerCount(),
                Button(kMenu + "/RateUsButton")->onClick.listenerCount(),
                Button(kMenu + "/ChangeDifficultyButton")->onClick.listenerCount(),
                Slider("MusicSlider")->onValueChanged.listenerCount(),
                Slider("SoundsSlider")->onValueChanged.listenerCount()};
    }
    void OpenMenu() {
        Button(kMenuButton)->Press();
        Step(1.0);
    }
    // Works only after OpenMenu, since the close button has no listener while the menu is hidden.
    void CloseMenu() {
        Button(kMenu + "/CloseButton")->Press();
        Step(1.0);
    }

    std::vector<float> music, sounds;
};

TEST_F(LobbyMenu, TheSceneScopeHoldsTheLobbysCameraAndViewManagers) {
    LoadLobby();
    engine::di::Container* scope = loader->ScopeOf(*scene);
    ASSERT_NE(scope, nullptr);
    // Addresses are compared, so the scope must hand out the very component in the scene, not
    // another instance of its type.
    EXPECT_EQ(&scope->Resolve<LobbyCameraManager>(), Get<LobbyCameraManager>("LobbyCamera"));
    EXPECT_EQ(&scope->Resolve<LobbyViewManager>(), views);
    EXPECT_EQ(Get<LobbyCameraManager>("LobbyCamera")->MainCamera(),
              Get<engine::render::Camera>("Main Camera"));

    // A lobby whose installer misses a manager does not load, and says which.
    nlohmann::json broken = SceneFile("Lobby");
    // Iterating by reference makes the erase edit the document itself; the installer is taken to
    // be the first component of LobbyContext.
    for (auto& root : broken["objects"])
        if (root["name"] == "LobbyContext")
            root["components"][0].erase("lobbyViewManager");
    // By default FAIL records the failure and returns without throwing, so the catch sees only
    // what Load throws.
    try {
        Load("Lobby", broken);
        FAIL() << "loaded without its view manager";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("'lobbyViewManager' is not set"), std::string::npos)
            << e.what();
    }
}

TEST_F(LobbyMenu, OpeningAndClosingTwiceLeavesOneListenerPerControlWhileOpenAndNoneAfter) {
    LoadLobby();
    Step(kFrame);
    EXPECT_EQ(menu->state(), State::Hidden);
    EXPECT_EQ(MenuListeners(), (std::vector<size_t>{0, 0, 0, 0, 0}));
    // The second round would read 2 if a listener had been left behind and 0 if the controls were
    // not bound again.
    for (int round = 1; round <= 2; ++round) {
        OpenMenu();
        EXPECT_EQ(menu->state(), State::Shown) << round;
        // The change-difficulty button shows a label and does nothing.
        EXPECT_EQ(MenuListeners(), (std::vector<size_t>{1, 1, 0, 1, 1})) << round;
        EXPECT_EQ(Button(kMenuButton)->onClick.listenerCount(), 1u) << round;
        CloseMenu();
        EXPECT_EQ(menu->state(), State::Hidden) << round;
        EXPECT_EQ(MenuListeners(), (std::vector<size_t>{0, 0, 0, 0, 0})) << round;
    }
    // The menu button owns its click only while it is enabled.
    engine::GameObject& button = *scene->Find(kMenuButton);
    // The object is held by reference and still found by its path while inactive, so its listeners
    // can be counted in both states.
    button.SetActive(false);
    EXPECT_EQ(Button(kMenuButton)->onClick.listenerCount(), 0u);
    button.SetActive(true);
    EXPECT_EQ(Button(kMenuButton)->onClick.listenerCount(), 1u);
}

TEST_F(LobbyMenu, OpeningShowsTheStoredVolumesSilentlyAndASliderStoresAtOnce) {
    ASSERT_TRUE(Translation::LoadFromText(GameTranslations(), Language::En));
    // Two different volumes, so sliders bound to each other's setting would show. Anything these
    // changes announce is cleared before the lobby loads.
    settings->ChangeBackgroundMusicVolume(0.25f);
    settings->ChangeSoundEffectsVolume(0.75f);
    music.clear();
    sounds.clear();
    LoadLobby();
    OpenMenu();

    EXPECT_EQ(TextAt(kMenu + "/Header"), "Settings");
    EXPECT_EQ(TextAt(kMenu + "/RateUsButton/Label"), "Rate us");
    EXPECT_EQ(TextAt(kMenu + "/ChangeDifficultyButton/Label"), "Change difficulty");
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->value(), 0.25f);
    EXPECT_FLOAT_EQ(Slider("SoundsSlider")->value(), 0.75f);
    EXPECT_TRUE(music.empty());
    EXPECT_TRUE(sounds.empty());
    // The fallback of -1 is no volume used here, so a missing entry fails the check.
    EXPECT_FLOAT_EQ(preferences.GetFloat("BackgroundMusicVolume", -1), 0.25f);

    // No frame runs between moving a slider and reading the store, so the write has to happen
    // within SetValue.
    Slider("MusicSlider")->SetValue(0.5f);
    EXPECT_FLOAT_EQ(preferences.GetFloat("BackgroundMusicVolume", -1), 0.5f);
    Slider("SoundsSlider")->SetValue(0.1f);
    EXPECT_FLOAT_EQ(preferences.GetFloat("SoundEffectsVolume", -1), 0.1f);
    EXPECT_EQ(music, std::vector<float>{0.5f});
    EXPECT_EQ(sounds, std::vector<float>{0.1f});

    // Closed, the sliders speak to no one; opened again they show what is stored now.
    CloseMenu();
    // This moves the widget alone: the store keeps 0.5 and music its single entry, so reopening
    // must bring the slider back from 0.9 to 0.5.
    Slider("MusicSlider")->SetValue(0.9f);
    EXPECT_EQ(music.size(), 1u);
    OpenMenu();
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->value(), 0.5f);
}

}  // namespace
}  // namespace lobby_test

/*
 * Sets up the gameplay screens for tests and records what they send out. The constructor
 * subscribes to the settings signals, loads the screens' template, looks up the views and steps
 * one frame, so a test starts with everything in place. Tests then switch views through SwitchIn
 * and SwitchOut, work the controls found by path, and compare the recorded values with what they
 * expect. The destructor ends the subscriptions.
 */
#pragma once
// The gameplay screens as the gameplay scene holds them (a copy of their template) over the
// economy's fixture scene: the wallet they count from, the signal bus and the player's
// settings in the scope above. With the interface system, pointer events reach them.
#include <string>
#include <vector>

#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/HideUIChangedSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceItemController.h"
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/economy/EconomyWorld.h"

namespace screens_test {

using Core::Signals::BackgroundMusicVolumeChangedSignal;
using Core::Signals::HideUIChangedSignal;
using Core::Signals::SoundEffectsVolumeChangedSignal;
using VornFramework::Controllers::Gameplay::GameplayLostViewController;
using VornFramework::Controllers::Gameplay::GameplayPauseViewController;
using VornFramework::Controllers::Gameplay::GameView::GameplayGameViewController;
using VornFramework::Controllers::Gameplay::GameView::GameplayGameViewResourceItemController;
using VornFramework::Managers::GameplayViewManager;

// Paths from the scene's root, with the names the template gives its objects; renaming one there
// breaks the lookups here.
inline constexpr const char* kGame = "Hud/GameView";
inline constexpr const char* kDisplay = "Hud/GameView/Display";
inline constexpr const char* kBar = "Hud/GameView/Display/ResourceBar";
inline constexpr const char* kCard = "Hud/PauseView/SafeArea/Card";

class ScreensWorld : public economy_test::EconomyWorld {
protected:
    // Further engine systems are passed on to the base; a test that sends pointer events asks for
    // Interface here.
    explicit ScreensWorld(engine::host::Systems more = engine::host::Systems::None)
        : EconomyWorld(more) {
        // The subscriptions come before the load, so a signal sent while the screens are being set
        // up is recorded too. Tests that count from zero clear the lists first.
        bus->Subscribe<BackgroundMusicVolumeChangedSignal>(
            this,
            [this](const BackgroundMusicVolumeChangedSignal& s) { music.push_back(s.Value()); });
        bus->Subscribe<SoundEffectsVolumeChangedSignal>(
            this, [this](const SoundEffectsVolumeChangedSignal& s) { sound.push_back(s.Value()); });
        bus->Subscribe<HideUIChangedSignal>(
            this, [this](const HideUIChangedSignal& s) { hideUI.push_back(s.Value()); });
        Load(R"([{"name": "Hud", "template": "Templates/GameplayScreens"}])");
        // These lookups work only after Load, since the objects come from the template.
        views = Get<GameplayViewManager>("Hud");
        game = Get<GameplayGameViewController>(kGame);
        pause = Get<GameplayPauseViewController>("Hud/PauseView");
        lost = Get<GameplayLostViewController>("Hud/LostView");
        // The opener notes the address and reports success, so that pressing a legal button in a
        // test starts no browser.
        pause->SetAddressOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        Step(kFrame);
    }
    ~ScreensWorld() override {
        // The handlers capture this object and write to its lists, which are gone by the time the
        // base class is torn down, so they must be off the bus before that.
        bus->TryUnsubscribe<BackgroundMusicVolumeChangedSignal>(this);
        bus->TryUnsubscribe<SoundEffectsVolumeChangedSignal>(this);
        bus->TryUnsubscribe<HideUIChangedSignal>(this);
    }

    /// Switches a view in or out and lets its animation play to its end.
    template <class V>
    void SwitchIn() {
        views->SwitchInView<V>(false);
        // One second of game time has to outlast the view's animation; a longer fade would leave
        // the checks looking at a half-shown screen.
        Step(1.0);
    }
    template <class V>
    void SwitchOut() {
        views->SwitchOutView<V>(false);
        Step(1.0);
    }

    // This is the display's own transparency, which the hide setting controls; the screen's fade
    // uses the separate group on kGame.
    float DisplayAlpha() const { return Get<engine::ui::CanvasGroup>(kDisplay)->alpha; }
    engine::ui::Button* Button(const std::string& path) const {
        return Get<engine::ui::Button>(path);
    }
    // Takes just the name of a slider on the pause card, whereas Button takes the full path.
    engine::ui::Slider* Slider(const std::string& name) const {
        return Get<engine::ui::Slider>(std::string(kCard) + "/" + name);
    }
    bool ItemShown(const std::string& kind) const {
        // An item also counts as hidden when a parent is inactive, so ask while the game view is
        // switched in.
        return scene->Find(std::string(kBar) + "/" + kind)->activeInHierarchy();
    }
    std::string ItemCount(const std::string& kind) const {
        return Get<engine::ui::Text>(std::string(kBar) + "/" + kind + "/Amount")->text;
    }

    // The loaded scene owns the views; these pointers only refer to them.
    GameplayViewManager* views = nullptr;
    GameplayGameViewController* game = nullptr;
    GameplayPauseViewController* pause = nullptr;
    GameplayLostViewController* lost = nullptr;
    // One entry for each signal, in order of arrival, so both the number and the order can be
    // checked.
    std::vector<float> music, sound;
    std::vector<bool> hideUI;
    std::vector<std::string> opened;
};

}  // namespace screens_test

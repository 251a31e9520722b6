/*
 * Loads the gameplay scene under the outer scope and keeps pointers to its driver, screens and
 * wall for the tests to act on. LoadDemo has to come before the helpers, which use those pointers
 * directly. After that a test changes something, lets time pass with Step and reads the states,
 * popups or lobby requests. The pointers belong to the scene, so they are of no use once it is
 * unloaded or their object is destroyed.
 */
#pragma once
// The shipped gameplay scene with its session: the driver, its states, the screens they
// switch and the joystick, loaded over the economy's scope. Records every lobby request and
// what the lost screen was doing when it came.
#include <string>
#include <vector>

#include "Core/ViewManager/UIView.h"
#include "Station/WallManager.h"
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickHandler.h"
#include "VornFramework/Gameplay/Session/GameplayManager.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "VornFramework/StateMachine/ReroruVararivPlayingState.h"
#include "engine/ui/Button.h"
#include "tests/game/economy/EconomyWorld.h"

namespace session_test {

using Core::ViewManager::UIView;
using VornFramework::Controllers::Gameplay::GameplayLostViewController;
using VornFramework::Controllers::Gameplay::GameplayPauseViewController;
using VornFramework::Controllers::Gameplay::GameView::GameplayGameViewController;
using VornFramework::Gameplay::Session::GameplayManager;
using VornFramework::Gameplay::Session::ReroruVararivStateType;
using VornFramework::StateMachine::ReroruVararivPlayingState;
using Strings = std::vector<std::string>;

inline constexpr const char* kPauseButton = "Hud/GameView/Display/PauseButton";

class SessionWorld : public economy_test::EconomyWorld {
protected:
    explicit SessionWorld(engine::host::Systems more = engine::host::Systems::None)
        : EconomyWorld(more) {
        bus->Subscribe<VornFramework::Signals::OpenLobbySignal>(
            this, [this](const VornFramework::Signals::OpenLobbySignal&) {
                // A request that came before LoadDemo would find no lost screen and be noted as
                // Hidden. Each request adds one entry, so the size of the list is the number of
                // requests.
                lostScreenWhenLobbyAsked.push_back(lost ? lost->state() : UIView::State::Hidden);
            });
    }
    // The bus comes from the base class and outlives this class's members, so the handler has to
    // go before they do.
    ~SessionWorld() override { bus->TryUnsubscribe<VornFramework::Signals::OpenLobbySignal>(this); }

    /// Loads the gameplay scene; `firstFrame` runs its first frame too.
    void LoadDemo(bool firstFrame = true) {
        scene = &loader->LoadScene("Gameplay-Demo", &outer);
        driver = Get<GameplayManager>("Session");
        views = Get<VornFramework::Managers::GameplayViewManager>("Hud");
        game = Get<GameplayGameViewController>("Hud/GameView");
        pause = Get<GameplayPauseViewController>("Hud/PauseView");
        lost = Get<GameplayLostViewController>("Hud/LostView");
        wall = Get<WallManager>("WallManager");
        // Without this frame the driver has no state machine yet, which lets a test look at the
        // scene before play begins.
        if (firstFrame)
            Step(kFrame);
    }

    /// Each session state the driver heard of, in order.
    Strings SessionStates() const {
        Strings out;
        // The key may be missing while no state has been recorded; that reads as an empty list.
        if (summary.data().contains("session_states"))
            for (auto& s : summary.data()["session_states"]) out.push_back(s.get<std::string>());
        return out;
    }
    ReroruVararivPlayingState* Playing() const {
        // Gives null before the first frame and also when the current state is of another type. A
        // test that needs the playing state after a loss has to take the pointer beforehand.
        auto* machine = driver->StateManager();
        return machine ? dynamic_cast<ReroruVararivPlayingState*>(machine->CurrentState())
                       : nullptr;
    }
    bool JoystickActive() const {
        return scene->Find("JoystickCanvas/Joystick")->activeInHierarchy();
    }
    bool PopupShown(UIView* view) const {
        // Popups are listed apart from the visible view, so the lost screen is found here while
        // visibleView still gives the game screen.
        for (UIView* v : views->visiblePopups())
            if (v == view)
                return true;
        return false;
    }
    /// Knocks the wall down and lets the session notice within a frame.
    void WallFalls() {
        wall->DealDamage(wall->currentWallHealth());
        Step(kFrame);
    }
    // Calls the button directly, with no pointer input and no frame, so even a button lying under
    // another screen can be pressed. Step afterwards if an animation has to finish.
    void Press(const std::string& path) { Get<engine::ui::Button>(path)->Press(); }

    GameplayManager* driver = nullptr;
    VornFramework::Managers::GameplayViewManager* views = nullptr;
    GameplayGameViewController* game = nullptr;
    GameplayPauseViewController* pause = nullptr;
    GameplayLostViewController* lost = nullptr;
    WallManager* wall = nullptr;
    std::vector<UIView::State> lostScreenWhenLobbyAsked;
};

}  // namespace session_test

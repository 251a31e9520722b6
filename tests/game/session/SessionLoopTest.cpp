// The session in the whole game, started as the application starts: a fallen wall leads
// through the lost screen and the lobby to a fresh gameplay scene, and the back key (escape
// on a desktop) opens and closes the pause menu during play only.

#include "Core/ViewManager/UIView.h"
#include "Station/WallManager.h"
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "engine/ui/Button.h"
#include "support/RowName.h"
#include "support/SdlEvents.h"
#include "tests/game/appshell/ShellWorld.h"

namespace session_test {
namespace {

using Core::ViewManager::UIView;
using Strings = std::vector<std::string>;
using VornFramework::Controllers::Gameplay::GameplayLostViewController;
using VornFramework::Controllers::Gameplay::GameplayPauseViewController;

// Boots the whole game and drives it from outside: wall damage, a button press and raw key events
// go in, and the scene history, time scale, session states and visible popups are checked. SetUp
// must reach the gameplay scene first, because the helpers find their objects there by path. They
// look each object up again on every call, since the loop test loses that scene and later gets a
// new one under the same name.
struct RunningGame : shelltest::ShellWorld {
    void SetUp() override {
        Boot(shelltest::ShippedStartScene());
        RunFor(0.5);
        ASSERT_EQ(ScenesLoaded(), Strings{"Gameplay-Demo"});
    }
    engine::Scene* Gameplay() const { return runtime.FindScene("Gameplay-Demo"); }
    template <class T>
    T* InGameplay(const std::string& path) const {
        // While no gameplay scene is loaded, as in the lobby, the path lookup gives null instead
        // of going through a missing scene.
        engine::GameObject* o = Gameplay() ? Gameplay()->Find(path) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }
    void WallFalls() {
        auto* wall = InGameplay<WallManager>("WallManager");
        ASSERT_NE(wall, nullptr);
        // Dealing exactly the current health fells the wall whatever its setting; the frame that
        // follows lets the session react.
        wall->DealDamage(wall->currentWallHealth());
        RunFor(kFrame);
    }
    void Key(SDL_Scancode key) {
        // Press and release each get a frame of their own, so a second call arrives as a new
        // press.
        host.input().HandleEvent(test::sdl::Key(key, true));
        RunFor(kFrame);
        host.input().HandleEvent(test::sdl::Key(key, false));
        RunFor(kFrame);
    }
    bool PauseMenuShown() const {
        auto* views = InGameplay<VornFramework::Managers::GameplayViewManager>("Hud");
        auto* pause = InGameplay<GameplayPauseViewController>("Hud/PauseView");
        for (UIView* v : views->visiblePopups())
            if (v == pause)
                return true;
        return false;
    }
};

TEST_F(RunningGame, AFallenWallLeadsThroughTheLostScreenAndTheLobbyToAFreshGameplayScene) {
    WallFalls();
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    // Game time stands still here, yet the lost screen still has to reach Shown within this
    // second.
    RunFor(1.0);
    auto* lost = InGameplay<GameplayLostViewController>("Hud/LostView");
    ASSERT_NE(lost, nullptr);
    ASSERT_EQ(lost->state(), UIView::State::Shown);
    auto* restart = InGameplay<engine::ui::Button>("Hud/LostView/SafeArea/Card/RestartButton");
    ASSERT_NE(restart, nullptr);
    InFrame([restart] { restart->Press(); });
    EXPECT_EQ(Summary("session_states"), (Strings{"Playing", "Lose", "Exit"}));

    // The lobby replaces the gameplay, time runs again there, and about a second later a new
    // gameplay scene opens with its own session.
    RunFor(0.2);
    // ScenesLoaded is a history, not the set of open scenes: the first gameplay scene stays listed
    // though the next check finds it gone.
    EXPECT_EQ(ScenesLoaded(), (Strings{"Gameplay-Demo", "Lobby"}));
    EXPECT_EQ(Gameplay(), nullptr);
    EXPECT_EQ(runtime.timeScale(), 1.0f);
    RunFor(1.2);
    EXPECT_EQ(ScenesLoaded(), (Strings{"Gameplay-Demo", "Lobby", "Gameplay-Demo"}));
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay", "Lobby", "Gameplay"}));
    // The record runs on across both sessions, so the new one adds a second Playing to the end.
    EXPECT_EQ(Summary("session_states"), (Strings{"Playing", "Lose", "Exit", "Playing"}));
    ASSERT_NE(Gameplay(), nullptr);
    // A health of 40 shows that the wall was built anew, as the old one had been beaten down.
    EXPECT_EQ(InGameplay<WallManager>("WallManager")->currentWallHealth(), 40);
    EXPECT_EQ(runtime.timeScale(), 1.0f);
}

struct BackKeyCase {
    const char* name;
    SDL_Scancode key;
};

class BackKey : public RunningGame, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, OpensThePauseMenuDuringPlayClosesItWhenOpenAndDoesNothingOnceLost) {
    Key(GetParam().key);
    EXPECT_TRUE(PauseMenuShown());
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    Key(GetParam().key);
    EXPECT_FALSE(PauseMenuShown());
    EXPECT_EQ(runtime.timeScale(), 1.0f);

    WallFalls();
    RunFor(1.0);
    Key(GetParam().key);
    EXPECT_FALSE(PauseMenuShown());
    // The zero now comes from the loss and not from a pause, so the key must not set time running
    // again.
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    EXPECT_EQ(Summary("session_states"), (Strings{"Playing", "Lose"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKey,
                         ::testing::Values(BackKeyCase{"escape", SDL_SCANCODE_ESCAPE},
                                           BackKeyCase{"android_back", SDL_SCANCODE_AC_BACK}),
                         ::test::RowName{});

}  // namespace
}  // namespace session_test

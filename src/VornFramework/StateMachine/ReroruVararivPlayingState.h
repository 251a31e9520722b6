#pragma once
// The base of the state in which the station is defended: it holds the session's screens, the
// pause menu and its pause of the game, and the screen shake. A defending state decides when
// play is over.
#include <memory>

#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickController.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"
#include "VornFramework/Gameplay/Session/SharedData.h"
#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivSettings.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace VornFramework::Controllers::Gameplay {
class GameplayPauseViewController;
namespace GameView {
class GameplayGameViewController;
}
}  // namespace VornFramework::Controllers::Gameplay
namespace VornFramework::Managers::Gameplay {
class ReroruVararivScreenShakeModule;
}

namespace VornFramework::StateMachine {

class ReroruVararivPlayingState
    : public Core::StateMachine::State<Gameplay::Session::ReroruVararivStateType> {
public:
    ~ReroruVararivPlayingState() override;

    /// Collaborators, given by the container through the session's runner (the state machine
    /// hands its states over complete, so their types are included above). The runtime holds
    /// the game's time scale.
    void Construct(Managers::Gameplay::GameplayCameraManager& gameplayCameraManager,
                   Managers::GameplayViewManager& gameplayViewManager,
                   Managers::Gameplay::ReroruVararivSettings& settings,
                   Gameplay::VirtualJoystickController& virtualJoystickController,
                   Managers::Gameplay::PlayerManager& playerManager, engine::Runtime& runtime);

    /// Takes the pause menu and the game screen, and makes the session's screen shake.
    void Initialize() override;

    /// Stops game time, unless this state stopped it already.
    void PauseGamePlay();
    /// Lets game time run again at normal speed, if this state stopped it.
    void UnPauseGamePlay();
    /// The game screen's pause button: stops the game and opens the pause menu. Only while
    /// play is on; once it is over the button does nothing.
    void ShowPauseMenu();
    /// The pause menu's continue button: closes the menu and lets the game run again. The game
    /// runs again only while play is on: after the loss it stays stopped under the lost screen.
    void HidePauseMenu();
    /// The pause menu's exit button: sends the application to the background, or quits it
    /// where there is no background.
    void ExitGame();
    /// The platform's back key (escape on a desktop): opens the pause menu during play and
    /// closes it when it is open; nothing once play is over.
    void OnBackPressed();

    bool IsPaused = false;
    Controllers::Gameplay::GameplayPauseViewController* PauseView = nullptr;
    Controllers::Gameplay::GameView::GameplayGameViewController* GameView = nullptr;
    Managers::Gameplay::ReroruVararivScreenShakeModule* ScreenShakeModule() const {
        return _screenShakeModule.get();
    }

protected:
    ReroruVararivPlayingState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData);

    /// True while play is on: from the state's entry until it is left or the loss is handled.
    virtual bool IsPlayOn() const = 0;

    Gameplay::Session::SharedData& SharedData;
    Managers::Gameplay::GameplayCameraManager* GameplayCameraManager = nullptr;
    Managers::GameplayViewManager* GameplayViewManager = nullptr;
    Managers::Gameplay::ReroruVararivSettings* Settings = nullptr;
    Gameplay::VirtualJoystickController* VirtualJoystickController = nullptr;
    Managers::Gameplay::PlayerManager* PlayerManager = nullptr;
    engine::Runtime* Runtime = nullptr;

private:
    std::unique_ptr<Managers::Gameplay::ReroruVararivScreenShakeModule> _screenShakeModule;
};

}  // namespace VornFramework::StateMachine

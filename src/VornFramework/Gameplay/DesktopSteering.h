#pragma once
// Steers the player from the keyboard (WASD, the arrow keys) and a gamepad's sticks, through
// the input actions' "Navigate" and the same two signals the on-screen joystick fires: the
// interaction when a direction is first held, the direction every frame while it is held, and
// on release the zero direction followed by the interaction's end. The joystick keeps
// working beside it; each speaks only for its own presses.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::di {
class SignalBus;
}
namespace Core::Input {
class InputManager;
}

namespace VornFramework::Gameplay {

class DesktopSteering : public engine::Component {
public:
    /// Container hook.
    void Construct(Core::Input::InputManager& inputManager, engine::di::SignalBus& signalBus) {
        _inputManager = &inputManager;
        _signalBus = &signalBus;
    }

    /// True while a direction is held.
    bool IsSteering() const { return _steering; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Release();

    Core::Input::InputManager* _inputManager = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    bool _steering = false;
};

}  // namespace VornFramework::Gameplay

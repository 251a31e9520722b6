/*
 * Polls the navigation input each frame and turns it into start, move and end signals. The
 * steering flag links the frames: it makes the start fire once per hold, and Release runs only
 * while a hold is open, so an idle component sends nothing.
 */
#include "VornFramework/Gameplay/DesktopSteering.h"

#include <cmath>

#include "Core/Input/InputActions.h"
#include "Core/Input/InputManager.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "engine/di/SignalBus.h"
#include "engine/input/InputAction.h"

namespace VornFramework::Gameplay {

namespace {
// Below this a stick counts as let go.
constexpr float kRestLength = 0.05f;
}  // namespace

void DesktopSteering::OnFrame() {
    Core::Input::InputActions* actions = _inputManager ? _inputManager->inputActions() : nullptr;
    if (!actions)
        return;
    engine::Vec2 direction = actions->BaseInput().Navigate().ReadValue<engine::Vec2>();
    // A diagonal of (1, 1) has length 1.41 and is scaled below to about (0.71, 0.71); (0.3, 0.4)
    // has length 0.5 and stays as it is.
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length < kRestLength) {
        if (_steering)
            Release();
        return;
    }
    // A full deflection is length 1, as the joystick's.
    if (length > 1)
        direction = direction * (1 / length);
    if (!_steering) {
        _steering = true;
        _signalBus->Fire(Signals::HandleInteractSignal(true));
    }
    _signalBus->Fire(Signals::HandleMoveSignal(direction));
}

void DesktopSteering::OnDisable() {
    // A hold still open is ended here, since a disabled component gets no frame in which to notice
    // the release.
    if (_steering)
        Release();
}

void DesktopSteering::Release() {
    _steering = false;
    // The player stops before it turns idle.
    _signalBus->Fire(Signals::HandleMoveSignal({0, 0}));
    _signalBus->Fire(Signals::HandleInteractSignal(false));
}

}  // namespace VornFramework::Gameplay

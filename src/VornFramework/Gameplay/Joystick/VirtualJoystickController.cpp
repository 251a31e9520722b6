#include "VornFramework/Gameplay/Joystick/VirtualJoystickController.h"

#include "VornFramework/Gameplay/Joystick/VirtualJoystickHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VornFramework::Gameplay {

namespace {
bool HasJoystick(const VirtualJoystickController& controller) {
    if (controller.virtualJoystick)
        return true;
    engine::log::WarningOnce("VirtualJoystickController on " + controller.gameObject().Path() +
                             " has no virtualJoystick");
    return false;
}
}  // namespace

void VirtualJoystickController::Fields(engine::content::FieldVisitor& v) {
    v.Field("virtualJoystick", virtualJoystick);
}

void VirtualJoystickController::EnableJoystick() {
    if (HasJoystick(*this))
        virtualJoystick->gameObject().SetActive(true);
}

void VirtualJoystickController::DisableJoystick() {
    if (HasJoystick(*this))
        virtualJoystick->gameObject().SetActive(false);
}

}  // namespace VornFramework::Gameplay

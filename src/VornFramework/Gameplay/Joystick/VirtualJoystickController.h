#pragma once
// Switches the on-screen joystick on and off. The gameplay scope holds it, so the session
// shows the joystick without knowing where it sits in the scene.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace VornFramework::Gameplay {

class VirtualJoystickHandler;

class VirtualJoystickController : public engine::Component {
public:
    /// Editor: the joystick it switches.
    VirtualJoystickHandler* virtualJoystick = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Activates the joystick's object (when the defence begins). Nothing without a joystick.
    void EnableJoystick();
    /// Deactivates it; a press under way ends as a release. Offered for event lists.
    void DisableJoystick();
};

}  // namespace VornFramework::Gameplay

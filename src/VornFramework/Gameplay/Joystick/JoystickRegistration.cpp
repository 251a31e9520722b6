#include "VornFramework/Gameplay/Joystick/JoystickRegistration.h"

#include "VornFramework/Gameplay/Joystick/JoystickArtData.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickController.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickHandler.h"
// The handler's collaborator: its injection needs it complete.
#include "engine/di/SignalBus.h"

void RegisterJoystickContent(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets) {
    using namespace VornFramework::Gameplay;
    assets.RegisterType<JoystickArtData>("JoystickArtData");
    registry.Register<VirtualJoystickHandler>("VirtualJoystickHandler");
    registry.Register<VirtualJoystickController>("VirtualJoystickController")
        .Op("EnableJoystick", &VirtualJoystickController::EnableJoystick)
        .Op("DisableJoystick", &VirtualJoystickController::DisableJoystick);
}

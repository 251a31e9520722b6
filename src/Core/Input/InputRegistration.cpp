/*
 * Binds the string "InputManager" to the component type in the caller's registry.
 */
#include "Core/Input/InputRegistration.h"

#include "Core/Input/InputManager.h"

void RegisterInputComponents(engine::content::ComponentRegistry& registry) {
    registry.Register<Core::Input::InputManager>("InputManager");
}

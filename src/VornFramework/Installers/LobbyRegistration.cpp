/*
 * Ties five component types to the text names they are registered under, so that the registry can
 * relate a name to a C++ type. The string is passed separately from the template argument, so
 * renaming a class does not change its registered name. The registrations do not use one another's
 * results.
 */
#include "VornFramework/Installers/LobbyRegistration.h"

#include "VornFramework/Lobby/LobbyCameraHandler.h"
#include "VornFramework/Lobby/LobbyCameraManager.h"
#include "VornFramework/Lobby/MenuButtonController.h"
#include "VornFramework/Lobby/MenuController.h"
#include "VornFramework/Lobby/WelcomeScreenHUDController.h"
#include "engine/content/ComponentRegistry.h"
// The collaborators of the registered types: their injection needs them complete.
#include "Core/Input/InputManager.h"
#include "Core/Managers/GameSettingsManager.h"
#include "VornFramework/Managers/LobbyViewManager.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

void RegisterLobbyContent(engine::content::ComponentRegistry& registry) {
    using namespace VornFramework::Lobby;

    registry.Register<WelcomeScreenHUDController>("WelcomeScreenHUDController");
    registry.Register<MenuController>("MenuController");
    registry.Register<MenuButtonController>("MenuButtonController");
    registry.Register<LobbyCameraHandler>("LobbyCameraHandler");
    registry.Register<LobbyCameraManager>("LobbyCameraManager");
}

#include "GameContent.h"

#include "Core/Input/InputRegistration.h"
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/ShellRegistration.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "Core/View/ViewRegistration.h"
#include "Utils/UiUtilitiesRegistration.h"
#include "VornFramework/Gameplay/Joystick/JoystickRegistration.h"
#include "VornFramework/Installers/AppShellRegistration.h"
#include "VornFramework/Installers/GameplayRegistration.h"
#include "VornFramework/Installers/GameplayScreensRegistration.h"
#include "VornFramework/Installers/LobbyRegistration.h"

void RegisterGameContent(engine::content::ComponentRegistry& registry,
                         engine::content::AssetDatabase& assets) {
    registry.Register<Core::StateMachine::StateMachineUpdater>("StateMachineUpdater");
    RegisterAppShell(registry, assets);
    RegisterShellServices(registry, assets);
    RegisterInputComponents(registry);
    RegisterUiUtilities(registry);
    RegisterViewComponents(registry);
    RegisterGameplayContent(registry, assets);
    RegisterJoystickContent(registry, assets);
    RegisterGameplayScreens(registry, assets);
    RegisterLobbyContent(registry);
}

void PrepareDirectSceneRun(engine::di::Container& projectScope) {
    // Reading the settings finishes at once: the files are read as the task starts.
    if (auto* settings = projectScope.TryResolve<Core::Managers::GameSettingsManager>())
        (void)settings->Load();
}

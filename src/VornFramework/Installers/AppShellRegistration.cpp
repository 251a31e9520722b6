/*
 * Tells the component registry which application-shell classes can be named by a string, which
 * here is the unqualified class name. One function does it in a single pass: the three installers
 * first, then the Core managers, then the framework's managers and the loading overlay. It creates
 * no component itself. Some of these types, such as GameClockManager and SceneLoadManager, are
 * also what the factories in GlobalServicesInstaller resolve from the container.
 */
#include "VornFramework/Installers/AppShellRegistration.h"

#include "Core/Managers/Analytics/OrvelAuthenticationManager.h"
#include "Core/Managers/ApplicationEventsManager.h"
#include "Core/Managers/ApplicationLifecycleManager.h"
#include "Core/Managers/AssetManager.h"
#include "Core/Managers/GameClockManager.h"
#include "Core/Managers/SceneLoadManager.h"
#include "VornFramework/Controllers/LoadingOverlayController.h"
#include "VornFramework/Installers/GameplayContextInstaller.h"
#include "VornFramework/Installers/LobbyContextInstaller.h"
#include "VornFramework/Installers/ProjectContextInstaller.h"
#include "VornFramework/Managers/ApplicationManager.h"
#include "VornFramework/Managers/LoadingManager.h"
// The collaborators of the registered types: their injection needs them complete.
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/IRequireValidation.h"
#include "GameOptions.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/RunSummary.h"
#include "engine/di/SignalBus.h"

void RegisterAppShell(engine::content::ComponentRegistry& registry,
                      engine::content::AssetDatabase& assets) {
    (void)assets;  // the shell has no data-asset types
    using namespace Core::Managers;
    using namespace VornFramework;

    registry.Register<Installers::ProjectContextInstaller>("ProjectContextInstaller");
    registry.Register<Installers::GameplayContextInstaller>("GameplayContextInstaller");
    registry.Register<Installers::LobbyContextInstaller>("LobbyContextInstaller");

    // ApplicationEventsManager, two lines down in this group, is the type whose backgrounding and
    // quit events GameStateServicesInstaller hands to GameStateManager.
    registry.Register<ApplicationLifecycleManager>("ApplicationLifecycleManager");
    registry.Register<ApplicationEventsManager>("ApplicationEventsManager");
    registry.Register<GameClockManager>("GameClockManager");
    registry.Register<SceneLoadManager>("SceneLoadManager");
    registry.Register<AssetManager>("AssetManager");
    // The string leaves out the Analytics namespace, so a class of the same name in another
    // namespace would need a different string.
    registry.Register<Analytics::OrvelAuthenticationManager>("OrvelAuthenticationManager");

    registry.Register<Managers::ApplicationManager>("ApplicationManager");
    registry.Register<Managers::LoadingManager>("LoadingManager");
    // An op pairs a name with a member function; Show and Hide are the only two in this function.
    registry.Register<Controllers::LoadingOverlayController>("LoadingOverlayController")
        .Op("Show", &Controllers::LoadingOverlayController::Show)
        .Op("Hide", &Controllers::LoadingOverlayController::Hide);
}

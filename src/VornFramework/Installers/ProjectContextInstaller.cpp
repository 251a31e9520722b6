/*
 * Fills the project container in two stages. First the ten components assigned in the editor are
 * checked and bound one by one, then four static installers add their own registrations to the
 * same container. Fields exposes the component pointers, which must be set before InstallBindings
 * runs. An empty pointer ends the installation with an exception, so the remaining components and
 * all four installers are skipped.
 */
#include "VornFramework/Installers/ProjectContextInstaller.h"

#include <stdexcept>
#include <string>

#include "Core/Input/InputManager.h"
#include "Core/Managers/Analytics/OrvelAuthenticationManager.h"
#include "Core/Managers/ApplicationEventsManager.h"
#include "Core/Managers/ApplicationLifecycleManager.h"
#include "Core/Managers/AssetManager.h"
#include "Core/Managers/Audio/AudioManager.h"
#include "Core/Managers/GameClockManager.h"
#include "Core/Managers/Pooling/ObjectPoolManager.h"
#include "Core/Managers/SceneLoadManager.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "VornFramework/Installers/GameServicesInstaller.h"
#include "VornFramework/Installers/GameStateServicesInstaller.h"
#include "VornFramework/Installers/GlobalServicesInstaller.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
// The instances' collaborators: binding an instance needs them complete.
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/IRequireValidation.h"
#include "GameOptions.h"

namespace VornFramework::Installers {

namespace {
// The template keeps each component's concrete type, so every instance is bound as its own class
// and not as a common base. The field argument serves only the error text.
template <class T>
void BindRequired(engine::di::Container& container, T* instance, const char* field) {
    if (!instance)
        throw std::runtime_error(std::string("ProjectContextInstaller: '") + field +
                                 "' is not set");
    container.BindInstance(*instance);
}
}  // namespace

// The strings match the member names and are repeated in InstallBindings, so an error message
// points at the field to fill in. Keep the two lists in step when adding a component: one listed
// only here would never be bound, and one listed only there would stay null and throw.
void ProjectContextInstaller::Fields(engine::content::FieldVisitor& v) {
    v.Field("applicationLifecycleManager", applicationLifecycleManager);
    v.Field("applicationEventsManager", applicationEventsManager);
    v.Field("gameClockManager", gameClockManager);
    v.Field("objectPoolManager", objectPoolManager);
    v.Field("sceneLoadManager", sceneLoadManager);
    v.Field("inputManager", inputManager);
    v.Field("audioManager", audioManager);
    v.Field("assetManager", assetManager);
    v.Field("orvelAuthenticationManager", orvelAuthenticationManager);
    v.Field("stateMachineUpdater", stateMachineUpdater);
}

void ProjectContextInstaller::InstallBindings(engine::di::Container& container) {
    BindRequired(container, applicationLifecycleManager, "applicationLifecycleManager");
    BindRequired(container, applicationEventsManager, "applicationEventsManager");
    BindRequired(container, gameClockManager, "gameClockManager");
    BindRequired(container, objectPoolManager, "objectPoolManager");
    BindRequired(container, sceneLoadManager, "sceneLoadManager");
    BindRequired(container, inputManager, "inputManager");
    BindRequired(container, audioManager, "audioManager");
    BindRequired(container, assetManager, "assetManager");
    BindRequired(container, orvelAuthenticationManager, "orvelAuthenticationManager");
    BindRequired(container, stateMachineUpdater, "stateMachineUpdater");

    // Reached only when all ten components are present, so these installers can count on the
    // instances being registered already.
    GameStateServicesInstaller::Install(container);
    GameServicesInstaller::Install(container);
    GlobalServicesInstaller::Install(container);
    SignalInstaller::Install(container);
}

}  // namespace VornFramework::Installers

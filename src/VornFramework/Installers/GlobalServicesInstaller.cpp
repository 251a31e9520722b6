/*
 * Binds playtime, settings, timed resets, navigation and the application's state machine in one
 * container. The factories take their collaborators from the container, so GameClockManager and
 * SceneLoadManager, which are registered as components, have to be resolvable from it too. All but
 * the state machine are singles. The extra type arguments list the interfaces a single is also
 * bound under, which is how PlaytimeManager joins the persistent services that GameStateManager
 * receives.
 */
#include "VornFramework/Installers/GlobalServicesInstaller.h"

#include <memory>

#include "Core/Managers/GameClockManager.h"
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/PlaytimeManager.h"
#include "Core/Managers/SceneLoadManager.h"
#include "Core/Managers/TimedResetManager.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "VornFramework/Managers/NavigationManager.h"
#include "VornFramework/StateMachine/ApplicationStateMachine.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PreferenceStore.h"

namespace VornFramework::Installers {

using namespace Core::Managers;
using engine::di::Container;
using engine::di::IDisposable;
using engine::di::IInitializable;

void GlobalServicesInstaller::Install(Container& container) {
    container
        .BindSingle<PlaytimeManager, GameState::IPersistentService, IInitializable, IDisposable>(
            [](Container& c) {
                // The clock's OnTick member is passed, not the clock itself, and the time comes
                // from the Runtime.
                return std::make_unique<PlaytimeManager>(c.Resolve<engine::di::SignalBus>(),
                                                         c.Resolve<GameClockManager>().OnTick,
                                                         c.Resolve<engine::Runtime>().time());
            });

    // A second request builds a second machine, so code that must see the same state has to share
    // the instance it was given.
    container.BindPerRequest<StateMachine::ApplicationStateMachine>([](Container& c) {
        return std::make_unique<StateMachine::ApplicationStateMachine>(
            c.Resolve<Core::StateMachine::StateMachineUpdater>());
    });

    // Bound with no interfaces, unlike the other singles here, so a lookup by IInitializable,
    // IRequireSetup or IDisposable does not reach it through this binding.
    container.BindSingle<GameSettingsManager>([](Container& c) {
        return std::make_unique<GameSettingsManager>(c.Resolve<engine::di::SignalBus>(),
                                                     c.Resolve<engine::platform::PreferenceStore>(),
                                                     c.Resolve<engine::content::AssetDatabase>());
    });

    // No factory is given, so the container has to construct this one itself.
    container.BindSingle<TimedResetManager, IRequireSetup, IDisposable>();

    container.BindSingle<Managers::NavigationManager, IInitializable, IDisposable>(
        [](Container& c) {
            return std::make_unique<Managers::NavigationManager>(c.Resolve<SceneLoadManager>(),
                                                                 c.Resolve<engine::di::SignalBus>(),
                                                                 c.Resolve<engine::Runtime>());
        });
}

}  // namespace VornFramework::Installers

/*
 * Binds what the saved game needs: the migration steps, the manager that receives them and the
 * GameStateManager built on top. Each factory pulls the layer below from the container, so a step
 * bound under IMigration reaches MigrationManager, which in turn reaches GameStateManager. The
 * container must also be able to supply ApplicationEventsManager, Runtime, PreferenceStore,
 * PlaytimeManager and SignalBus when the last factory runs.
 */
#include "VornFramework/Installers/GameStateServicesInstaller.h"

#include <memory>

#include "Core/Managers/ApplicationEventsManager.h"
#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/Migrations/IMigration.h"
#include "Core/Managers/GameState/Migrations/MigrationManager.h"
#include "Core/Managers/GameState/Migrations/TestMigrationTo1.h"
#include "Core/Managers/PlaytimeManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PreferenceStore.h"

namespace VornFramework::Installers {

using namespace Core::Managers;
using namespace Core::Managers::GameState;
using namespace Core::Managers::GameState::Migrations;
using engine::di::Container;

void GameStateServicesInstaller::Install(Container& container) {
    // Every migration step of the game, each a single under IMigration. A new step is added
    // to this list when it is written.
    container.BindSingle<TestMigrationTo1, IMigration>();

    container.BindSingle<MigrationManager>([](Container& c) {
        // Gathers what is bound under IMigration, so a step bound only under its own class would
        // be left out of the list.
        return std::make_unique<MigrationManager>(c.ResolveAll<IMigration>());
    });

    container.BindSingle<GameStateManager, engine::di::IInitializable, engine::di::IDisposable>(
        [](Container& c) {
            auto& events = c.Resolve<ApplicationEventsManager>();
            engine::Runtime& runtime = c.Resolve<engine::Runtime>();
            // A preference file at save/prefs.dat would make the data folder save, since
            // parent_path drops the file name.
            GameStateManager::Environment environment;
            // The save file sits beside the preferences, in the run's data folder.
            environment.dataFolder =
                c.Resolve<engine::platform::PreferenceStore>().file().parent_path();
            environment.applicationVersion = runtime.app().version;
            environment.developmentBuild = runtime.app().debugBuild;
            // PlaytimeManager is passed by itself and, because GlobalServicesInstaller also binds
            // it under IPersistentService, can be in the resolved list as well.
            return std::make_unique<GameStateManager>(
                c.ResolveAll<IPersistentService>(), events.OnBackgroundingEvent,
                events.OnApplicationQuitEvent, c.Resolve<MigrationManager>(),
                c.Resolve<PlaytimeManager>(), c.Resolve<engine::di::SignalBus>(),
                std::move(environment));
        });
}

}  // namespace VornFramework::Installers

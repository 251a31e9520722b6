/*
 * Binds StatisticsManager as a single in the container, with a factory that passes it the signal
 * bus.
 */
#include "VornFramework/Installers/GameServicesInstaller.h"

#include <memory>

#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/StatisticsManager.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Installers {

using engine::di::Container;

void GameServicesInstaller::Install(Container& container) {
    // A SignalBus must be resolvable from the container by the time this factory runs.
    container.BindSingle<Core::Managers::StatisticsManager, Core::Managers::IRequireSetup,
                         engine::di::IDisposable>([](Container& c) {
        return std::make_unique<Core::Managers::StatisticsManager>(
            c.Resolve<engine::di::SignalBus>());
    });
}

}  // namespace VornFramework::Installers

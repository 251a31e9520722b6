/*
 * Chooses from the game options how the services core will answer, then runs one initialisation as
 * a coroutine and reports the outcome through SetInitialized. InitializeSdk starts the sequence
 * and keeps its task in _running. The sequence shares ownership of the services but holds the
 * manager's _life only weakly, so after the wait it must test that token before it touches the
 * manager again.
 */
#include "Core/Managers/Analytics/OrvelAuthenticationManager.h"

#include <exception>

#include "GameOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Core::Managers::Analytics {

// A mode the parser does not know leaves `answer` at Ok, so "Fail" with a capital logs the warning
// and the services still succeed. This replaces whatever services were set earlier, so SetServices
// has to come after it.
void OrvelAuthenticationManager::Construct(GameOptions& options) {
    OrvelServicesAnswer answer = OrvelServicesAnswer::Ok;
    if (!ParseOrvelServicesAnswer(options.onlineServices, answer))
        engine::log::Warning("OrvelAuthenticationManager: unknown online services mode '{0}'",
                             options.onlineServices);
    _services = std::make_shared<OrvelServices>(answer);
}

OrvelServices& OrvelAuthenticationManager::Services() {
    // Without Construct or SetServices a default core is made here, which answers Ok with no added
    // delay.
    if (!_services)
        _services = std::make_shared<OrvelServices>();
    return *_services;
}

std::string OrvelAuthenticationManager::EnvironmentName(bool debugBuild) {
    return std::string(debugBuild ? OrvelServices::kDevelopmentEnvironment
                                  : OrvelServices::kProductionEnvironment);
}

void OrvelAuthenticationManager::InitializeSdk() {
    _running = InitializeServices(_life);
}

engine::async::Task<void> OrvelAuthenticationManager::InitializeServices(
    std::weak_ptr<const int> alive) {
    try {
        // Held by the sequence, so a manager destroyed mid-wait does not take the core with it.
        std::shared_ptr<OrvelServices> services = _services;
        if (!services)
            services = _services = std::make_shared<OrvelServices>();
        std::exception_ptr failure;
        try {
            InitializationOptions options;
            std::string environment = EnvironmentName(runtime().app().debugBuild);
            options.SetEnvironmentName(environment);
            engine::log::Info("OrvelAuthenticationManager: Initializing Orvel services with '" +
                              environment + "' environment");
            co_await services->InitializeAsync(engine::async::Scheduler::Of(runtime()), options);
            // The local `services` is still valid here, but `this` may not be, so nothing of the
            // manager is used before this test.
            if (alive.expired())
                co_return;
            engine::log::Info("OrvelAuthenticationManager: Orvel services status {0}",
                              ToString(services->State()));
            SetInitialized(true);
        } catch (...) {
            // Carried out of the handler so that the failure path can also test `alive` before it
            // reports false.
            failure = std::current_exception();
        }
        if (failure) {
            if (alive.expired())
                co_return;
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                engine::log::Warning(
                    "OrvelAuthenticationManager: Error initializing authentication error:{0}",
                    e.what());
            }
            SetInitialized(false);
        }
    } catch (const std::exception& e) {
        engine::log::Warning("OrvelAuthenticationManager: Exception raised {0}", e.what());
    }
}

}  // namespace Core::Managers::Analytics

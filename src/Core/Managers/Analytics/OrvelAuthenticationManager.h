#pragma once
// Brings the online services up once at start-up, in the environment that matches the build:
// "development" in a debug build, "production" in a release build (the runtime's build fact).
#include <memory>
#include <string>

#include "Core/Managers/Analytics/OrvelServices.h"
#include "Core/Managers/Misc/SdkInitializer.h"
#include "engine/async/Task.h"

struct GameOptions;

namespace Core::Managers::Analytics {

/// Instance of the project scope, placed on the start scene. The start-up driver awaits its
/// Initialize (at most the time-out) and goes on whatever the outcome.
class OrvelAuthenticationManager : public Misc::SdkInitializer {
public:
    /// Collaborators, given by the container: the game's options say how the stand-in of the
    /// online services answers.
    void Construct(GameOptions& options);

    /// Replaces the online services the manager talks to (tests).
    void SetServices(std::shared_ptr<OrvelServices> services) { _services = std::move(services); }
    OrvelServices& Services();

    /// The environment this build initialises the services in.
    static std::string EnvironmentName(bool debugBuild);

protected:
    void InitializeSdk() override;

private:
    engine::async::Task<void> InitializeServices(std::weak_ptr<const int> alive);

    std::shared_ptr<OrvelServices> _services;
    engine::async::Task<void> _running;
    // Lets the sequence tell, after each wait, whether the manager still exists.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Core::Managers::Analytics

#pragma once
// A local stand-in for the online services core. It knows two environments, "development"
// and "production", and answers an initialisation the way the run asks: on the next frame
// (optionally after a delay of frame time), with a failure, or never.
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace Core::Managers::Analytics {

/// Where the core stands.
enum class ServicesInitializationState { Uninitialized, Initializing, Initialized };
/// The state's name as the log writes it ("Initialized").
std::string_view ToString(ServicesInitializationState state);

/// What an initialisation is asked to use.
class InitializationOptions {
public:
    InitializationOptions& SetEnvironmentName(std::string name) {
        _environmentName = std::move(name);
        return *this;
    }
    const std::string& EnvironmentName() const { return _environmentName; }

private:
    std::string _environmentName;
};

/// How the stand-in answers an initialisation.
enum class OrvelServicesAnswer { Ok, Fail, Hang };
/// Reads "ok", "fail" or "hang" (the command line's --online-services); false otherwise.
bool ParseOrvelServicesAnswer(std::string_view text, OrvelServicesAnswer& out);

class OrvelServices {
public:
    static constexpr std::string_view kDevelopmentEnvironment = "development";
    static constexpr std::string_view kProductionEnvironment = "production";

    /// `answerDelaySeconds` of frame time pass before an Ok or Fail answer (at least one frame).
    explicit OrvelServices(OrvelServicesAnswer answer = OrvelServicesAnswer::Ok,
                           double answerDelaySeconds = 0);

    /// Initialises the services in the options' environment. The task ends on a later frame of
    /// `frames`: succeeded, or faulted with std::runtime_error for a failure or an environment
    /// other than the two known ones; with Hang it stays parked there until it goes away.
    engine::async::Task<void> InitializeAsync(engine::async::Scheduler& frames,
                                              InitializationOptions options);

    ServicesInitializationState State() const { return _core->state; }
    /// The environment of the last initialisation that succeeded ("" before).
    const std::string& EnvironmentName() const { return _core->environment; }

private:
    struct Core {
        OrvelServicesAnswer answer;
        double delay;
        ServicesInitializationState state = ServicesInitializationState::Uninitialized;
        std::string environment;
    };
    // The running initialisation holds the core, so it may outlive this object.
    static engine::async::Task<void> Run(engine::async::Scheduler& frames,
                                         std::shared_ptr<Core> core, InitializationOptions options);

    std::shared_ptr<Core> _core;
};

}  // namespace Core::Managers::Analytics

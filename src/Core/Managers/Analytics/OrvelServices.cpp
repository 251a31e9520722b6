/*
 * Plays out one initialisation over several frames and records its progress in a Core that the
 * object and the running coroutine share. InitializeAsync hands that Core to the static Run, which
 * never touches the object itself. The state goes to Initializing, then to Initialized on success,
 * or back to Uninitialized just before an exception is thrown.
 */
#include "Core/Managers/Analytics/OrvelServices.h"

#include <stdexcept>

#include "engine/async/Wait.h"

namespace Core::Managers::Analytics {

std::string_view ToString(ServicesInitializationState state) {
    switch (state) {
        case ServicesInitializationState::Uninitialized:
            return "Uninitialized";
        case ServicesInitializationState::Initializing:
            return "Initializing";
        case ServicesInitializationState::Initialized:
            return "Initialized";
    }
    // Reached only by a value outside the enumeration.
    return "Unknown";
}

// The match is exact and case-sensitive. On false `out` keeps its value, so a caller can preset
// its default.
bool ParseOrvelServicesAnswer(std::string_view text, OrvelServicesAnswer& out) {
    if (text == "ok")
        out = OrvelServicesAnswer::Ok;
    else if (text == "fail")
        out = OrvelServicesAnswer::Fail;
    else if (text == "hang")
        out = OrvelServicesAnswer::Hang;
    else
        return false;
    return true;
}

OrvelServices::OrvelServices(OrvelServicesAnswer answer, double answerDelaySeconds)
    : _core(std::make_shared<Core>()) {
    _core->answer = answer;
    _core->delay = answerDelaySeconds;
}

engine::async::Task<void> OrvelServices::InitializeAsync(engine::async::Scheduler& frames,
                                                         InitializationOptions options) {
    return Run(frames, _core, std::move(options));
}

engine::async::Task<void> OrvelServices::Run(engine::async::Scheduler& frames,
                                             std::shared_ptr<Core> core,
                                             InitializationOptions options) {
    core->state = ServicesInitializationState::Initializing;
    // A hanging core waits on the frame loop, which frees it when the run ends.
    if (core->answer == OrvelServicesAnswer::Hang)
        co_await engine::async::WaitUntil(frames, [] { return false; });

    // A real core answers from its own thread at some later frame, never within the call.
    co_await engine::async::NextFrame(frames);
    // Added to the frame already waited: a delay of 2 answers after one frame plus two unscaled
    // seconds, while zero or less adds nothing.
    if (core->delay > 0)
        co_await engine::async::WaitUnscaledSeconds(frames, core->delay);

    // The reference stays valid because `options` is a by-value parameter kept in the coroutine.
    // The name is checked after the waits and before the Fail answer, so a wrong name is the error
    // reported even when both apply.
    const std::string& env = options.EnvironmentName();
    if (env != kDevelopmentEnvironment && env != kProductionEnvironment) {
        core->state = ServicesInitializationState::Uninitialized;
        throw std::runtime_error("unknown environment '" + env + "'");
    }
    if (core->answer == OrvelServicesAnswer::Fail) {
        core->state = ServicesInitializationState::Uninitialized;
        throw std::runtime_error("the online services refused to initialise");
    }
    // Written on success alone, so a failed later attempt leaves the previous environment name in
    // place.
    core->environment = env;
    core->state = ServicesInitializationState::Initialized;
}

}  // namespace Core::Managers::Analytics

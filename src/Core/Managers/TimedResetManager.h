#pragma once
// Notices the passing of the daily reset time (local midnight) and fires DailyResetSignal.
// It checks once per clock second; the time of the previous check is kept only in memory,
// so the first check after start-up always fires.
#include <chrono>
#include <cstdint>

#include "Core/Managers/IRequireSetup.h"
#include "Utils/LocalDateTime.h"
#include "engine/core/Event.h"
#include "engine/di/Container.h"

namespace engine::di {
class SignalBus;
}

namespace Core::Managers {

class GameClockManager;

/// Single service of the project scope, listed under IRequireSetup and IDisposable.
class TimedResetManager : public IRequireSetup, public engine::di::IDisposable {
public:
    /// The local time of day at which a new day begins: 00:00:00.
    static constexpr std::chrono::seconds DailyResetTime{0};

    /// Collaborators, given by the container.
    void Construct(engine::di::SignalBus& signalBus, GameClockManager& gameClockManager);

    /// Start-up hook: starts checking on the clock's once-per-second tick.
    void Setup() override;
    /// Scope-end hook: stops checking.
    void Dispose() override;

    /// True when a daily reset falls between the local readings `previous` and `now`: the
    /// calendar date moved on and `now` is past the reset time (or a whole day has gone by),
    /// or, on the same date, the reset time was crossed. A clock set back never resets.
    static bool ShouldResetDailyBasedOnDateAndTimeOfDay(const Utils::LocalDateTime& previous,
                                                        const Utils::LocalDateTime& now);

private:
    void OnTickEverySecond(std::int64_t timestamp);

    engine::di::SignalBus* _signalBus = nullptr;
    GameClockManager* _gameClockManager = nullptr;
    engine::Subscription _tickSubscription = 0;
    std::int64_t _lastCheckDate = 0;
};

}  // namespace Core::Managers

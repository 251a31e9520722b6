#include "Core/Managers/TimedResetManager.h"

#include "Core/Managers/GameClockManager.h"
#include "Core/Signals/DailyResetSignal.h"
#include "Utils/LongExtensions.h"
#include "engine/di/SignalBus.h"

namespace Core::Managers {

void TimedResetManager::Construct(engine::di::SignalBus& signalBus,
                                  GameClockManager& gameClockManager) {
    _signalBus = &signalBus;
    _gameClockManager = &gameClockManager;
}

void TimedResetManager::Setup() {
    if (_tickSubscription)
        return;
    _tickSubscription = _gameClockManager->OnTickEverySecond.Add(
        [this](std::int64_t timestamp) { OnTickEverySecond(timestamp); });
}

void TimedResetManager::Dispose() {
    if (_tickSubscription && _gameClockManager)
        _gameClockManager->OnTickEverySecond.Remove(_tickSubscription);
    _tickSubscription = 0;
}

void TimedResetManager::OnTickEverySecond(std::int64_t) {
    // The clock's current reading, not the tick's argument: both are the same value today,
    // but the check is about what the clock says now.
    const std::int64_t now = _gameClockManager->LastTimestamp();
    if (ShouldResetDailyBasedOnDateAndTimeOfDay(
            Utils::LongExtensions::TimeStampToDateTime(_lastCheckDate),
            Utils::LongExtensions::TimeStampToDateTime(now)))
        _signalBus->Fire(Core::Signals::DailyResetSignal{});
    _lastCheckDate = now;
}

bool TimedResetManager::ShouldResetDailyBasedOnDateAndTimeOfDay(
    const Utils::LocalDateTime& previous, const Utils::LocalDateTime& now) {
    using namespace std::chrono;
    if (sys_days{previous.Date()} < sys_days{now.Date()}) {
        if (now.TimeOfDay() >= DailyResetTime)
            return true;
        return now.instant - previous.instant >= hours{24};
    }
    return previous.TimeOfDay() < DailyResetTime && now.TimeOfDay() >= DailyResetTime;
}

}  // namespace Core::Managers

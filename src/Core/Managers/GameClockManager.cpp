#include "Core/Managers/GameClockManager.h"

#include <chrono>

namespace Core::Managers {

GameClockManager::GameClockManager() : _lastTimestamp(GetUnixTimeStamp()) {}

void GameClockManager::SetTimeSource(std::function<std::int64_t()> source) {
    _timeSource = std::move(source);
    _lastTimestamp = Now();
}

void GameClockManager::Tick() {
    _lastTimestamp = Now();
    OnTick.Invoke(_lastTimestamp);
    // A frame that comes several seconds late raises the per-second event once, not once for
    // every second missed.
    if (_lastTimestamp >= _nextOneSecondTick) {
        OnTickEverySecond.Invoke(_lastTimestamp);
        _nextOneSecondTick = _lastTimestamp + OneSecondInterval;
    }
    OnUpdate.Invoke(_lastTimestamp);
    if (_lastTimestamp >= _nextOneSecondUpdate) {
        OnUpdateEverySecond.Invoke(_lastTimestamp);
        _nextOneSecondUpdate = _lastTimestamp + OneSecondInterval;
    }
}

std::int64_t GameClockManager::GetUnixTimeStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Core::Managers

#include "Core/Managers/PlaytimeManager.h"

#include "Core/Signals/GameLoadedSignal.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

namespace Core::Managers {

using Core::Signals::GameLoadedSignal;

PlaytimeManager::PlaytimeManager(engine::di::SignalBus& signalBus,
                                 engine::Event<std::int64_t>& clockTick,
                                 const engine::FrameTime& frameTime)
    : _signalBus(signalBus), _clockTick(clockTick), _frameTime(frameTime) {}

void PlaytimeManager::Initialize() {
    _signalBus.Subscribe<GameLoadedSignal>(this, &PlaytimeManager::OnGameLoaded);
}

void PlaytimeManager::Dispose() {
    _signalBus.TryUnsubscribe<GameLoadedSignal>(this, &PlaytimeManager::OnGameLoaded);
    _clockTick.Remove(_tickSubscription);
    _tickSubscription = 0;
}

GameState::SaveRecord PlaytimeManager::Persist() {
    return GameState::SaveRecord::Of(SaveState{_lastHeartbeat, PlayTime()});
}

void PlaytimeManager::Restore(const GameState::SaveRecord& state) {
    if (const SaveState* saved = state.As<SaveState>()) {
        _lastHeartbeat = saved->LastHeartbeat;
        _playTime = saved->PlayTime;
    }
}

const GameState::RecordType& PlaytimeManager::StateType() const {
    return GameState::RecordType::Of<SaveState>();
}

void PlaytimeManager::OnGameLoaded() {
    // Counting starts once the saved game has been applied, so restored values are kept.
    if (_tickSubscription != 0)
        return;
    _tickSubscription =
        _clockTick.Add([this](std::int64_t timeStamp) { CheckHeartbeat(timeStamp); });
}

void PlaytimeManager::CheckHeartbeat(std::int64_t timeStamp) {
    _playTime += _frameTime.deltaTime;
    const std::int64_t previous = _lastHeartbeat;
    _lastHeartbeat = timeStamp;
    if (previous == 0)
        return;
    std::int64_t gap = 0;
    // A hand-edited heartbeat far in the past must not overflow the difference.
    if (__builtin_sub_overflow(timeStamp, previous, &gap) || gap < IdleTimeThreshold)
        return;
    engine::log::Info("User was away for {0}s", gap);
    OnReturnFromAwayTime.Invoke(gap);
}

}  // namespace Core::Managers

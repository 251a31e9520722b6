#pragma once
// Adds up the player's play time and notices when the player was away.
#include <cstdint>
#include <string_view>

#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/PlaytimeSaveState.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"

namespace engine::di {
class SignalBus;
}

namespace Core::Managers {

/// Accumulates play time (game time, so a paused game adds nothing) and remembers the Unix
/// time of the last frame it saw; both are saved as the entry "PlaytimeManager". A gap of
/// IdleTimeThreshold seconds or more between two heartbeats, in the background or across a
/// restart, is reported as time away. A single service of the project scope.
class PlaytimeManager : public GameState::IPersistentService,
                        public engine::di::IInitializable,
                        public engine::di::IDisposable {
public:
    using SaveState = GameState::PlaytimeSaveState;

    /// The smallest gap between heartbeats, in seconds, reported as an absence.
    static constexpr std::int64_t IdleTimeThreshold = 5;

    /// `clockTick` is the game clock's per-frame tick with the Unix time in whole seconds;
    /// `frameTime` is the frame loop's clock, read for the game time of each frame. Both must
    /// outlive the tracker.
    PlaytimeManager(engine::di::SignalBus& signalBus, engine::Event<std::int64_t>& clockTick,
                    const engine::FrameTime& frameTime);

    /// Raised with the length of an absence in seconds.
    engine::Event<std::int64_t> OnReturnFromAwayTime;

    /// Container hook, once the project scope is built: waits for the saved game to be loaded
    /// before it starts counting.
    void Initialize() override;
    /// Container hook, when the project scope ends: stops listening to the signal and the clock.
    void Dispose() override;

    std::string_view EntryKey() const override { return SaveState::EntryKey; }
    /// A record of the current heartbeat and play time.
    GameState::SaveRecord Persist() override;
    /// Takes over the heartbeat and play time of a SaveState record; ignores anything else.
    void Restore(const GameState::SaveRecord& state) override;
    const GameState::RecordType& StateType() const override;

    /// Accumulated play time in seconds, as the saved record holds it.
    float PlayTime() const { return static_cast<float>(_playTime); }
    /// Unix time in whole seconds of the last tick handled; 0 before the first.
    std::int64_t LastHeartbeat() const { return _lastHeartbeat; }

private:
    void OnGameLoaded();
    void CheckHeartbeat(std::int64_t timeStamp);

    engine::di::SignalBus& _signalBus;
    engine::Event<std::int64_t>& _clockTick;
    const engine::FrameTime& _frameTime;
    engine::Subscription _tickSubscription = 0;
    std::int64_t _lastHeartbeat = 0;
    // Summed in double precision: after a few hundred hours a float's steps are longer than a
    // frame, and frames added to it would be lost. The saved record holds the float.
    double _playTime = 0;
};

}  // namespace Core::Managers

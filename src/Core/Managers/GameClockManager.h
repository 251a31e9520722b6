#pragma once
// The wall clock of the game, read once a frame as whole Unix seconds. Playtime and the
// daily reset listen to its per-frame and once-per-second ticks.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::Managers {

/// Instance of the project scope, placed on the start scene.
class GameClockManager : public engine::Component {
public:
    /// Seconds between two once-per-second events.
    static constexpr std::int64_t OneSecondInterval = 1;

    GameClockManager();

    /// Unix time in whole seconds read this frame (and at construction).
    std::int64_t LastTimestamp() const { return _lastTimestamp; }

    /// Raised every frame with LastTimestamp.
    engine::Event<std::int64_t> OnTick;
    engine::Event<std::int64_t> OnUpdate;
    /// Raised on the first frame and then on the first frame of each later clock second.
    engine::Event<std::int64_t> OnTickEverySecond;
    engine::Event<std::int64_t> OnUpdateEverySecond;

    /// Replaces the device clock (tests and tools); an empty function restores it.
    void SetTimeSource(std::function<std::int64_t()> source);

    /// Reads the clock and raises the events; the frame's every-frame hook calls it.
    void Tick();

protected:
    void OnFrame() override { Tick(); }

private:
    /// Seconds since 1970-01-01 UTC on the device clock.
    static std::int64_t GetUnixTimeStamp();
    std::int64_t Now() const { return _timeSource ? _timeSource() : GetUnixTimeStamp(); }

    std::function<std::int64_t()> _timeSource;
    std::int64_t _lastTimestamp = 0;
    std::int64_t _nextOneSecondTick = 0;
    std::int64_t _nextOneSecondUpdate = 0;
};

}  // namespace Core::Managers

#pragma once
// The base of components that bring an outside SDK up asynchronously. Initialize hands out a
// task that ends with the SDK's success flag, or ends cancelled when the SDK has not answered
// within the time-out (counted in frame time) or the component goes away first.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace Core::Managers::Misc {

class SdkInitializer : public engine::Component {
public:
    /// How long an attempt may run before its task ends cancelled, in seconds of frame time.
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    /// Starts an attempt and returns its task: true when the SDK came up, false when it failed;
    /// cancelled on time-out or destruction. While an attempt runs, a further call returns a
    /// task that has already ended with false and leaves the running attempt alone.
    engine::async::Task<bool> Initialize();

    /// An attempt has ended (success, failure or time-out).
    bool Initialized() const { return _initialized; }
    /// An attempt is running.
    bool Initializing() const { return _initializing; }
    /// The outcome of the last attempt; false on failure or time-out.
    bool InitializationResult() const { return _initializationResult; }

protected:
    /// Starts the SDK without waiting for it; the subclass reports through SetInitialized.
    virtual void InitializeSdk() = 0;
    /// Records the outcome and ends the task with it, unless the task has already ended (an
    /// answer after the time-out still updates the flags).
    void SetInitialized(bool initialized);
    /// Ends a running attempt as cancelled and releases the time-out.
    void OnDestroy() override;

private:
    void SetCancelled();
    void ReleaseCancellation();

    std::optional<engine::async::TaskCompletionSource<bool>> _taskCompletionSource;
    std::unique_ptr<engine::async::CancellationTokenSource> _cancellationTokenSource;
    std::uint64_t _cancelRegistration = 0;
    const double _defaultTimeout = kDefaultTimeoutSeconds;
    bool _initialized = false;
    bool _initializing = false;
    bool _initializationResult = false;
};

}  // namespace Core::Managers::Misc

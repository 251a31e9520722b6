#include "Core/Managers/Misc/SdkInitializer.h"

#include "engine/async/Scheduler.h"

namespace Core::Managers::Misc {

engine::async::Task<bool> SdkInitializer::Initialize() {
    if (_initializing) {
        engine::async::TaskCompletionSource<bool> refused;
        refused.TrySetResult(false);
        return refused.GetTask();
    }
    // The time-out of an earlier attempt must not reach this one.
    ReleaseCancellation();
    _taskCompletionSource.emplace();
    _cancellationTokenSource = std::make_unique<engine::async::CancellationTokenSource>();
    _cancellationTokenSource->CancelAfter(engine::async::Scheduler::Of(runtime()), _defaultTimeout);
    _cancelRegistration = _cancellationTokenSource->Token().Register([this] { SetCancelled(); });

    _initialized = false;
    _initializing = true;
    // Kept before InitializeSdk: an SDK that answers at once completes the task from inside it.
    engine::async::Task<bool> task = _taskCompletionSource->GetTask();
    InitializeSdk();
    return task;
}

void SdkInitializer::SetInitialized(bool initialized) {
    _initialized = true;
    _initializing = false;
    _initializationResult = initialized;
    if (_taskCompletionSource)
        _taskCompletionSource->TrySetResult(initialized);
}

void SdkInitializer::SetCancelled() {
    if (!_initializing)
        return;
    _initialized = true;
    _initializing = false;
    _initializationResult = false;
    if (_taskCompletionSource)
        _taskCompletionSource->TrySetCanceled();
}

void SdkInitializer::ReleaseCancellation() {
    if (_cancellationTokenSource && _cancelRegistration)
        _cancellationTokenSource->Token().Unregister(_cancelRegistration);
    _cancelRegistration = 0;
    _cancellationTokenSource.reset();
}

void SdkInitializer::OnDestroy() {
    // Cancelling runs SetCancelled for an attempt still running.
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    ReleaseCancellation();
    if (_taskCompletionSource)
        _taskCompletionSource->TrySetCanceled();
    _taskCompletionSource.reset();
}

}  // namespace Core::Managers::Misc

#pragma once
// Cancellation sources and tokens. A source cancels once, now or after a time-out counted in
// frame time on a scheduler; a token tells whether its source has cancelled and calls
// registered callbacks when it does.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::async {

class Scheduler;

namespace detail {
struct CancelState {
    bool canceled = false;
    std::uint64_t nextId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    void Cancel();
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : _state(std::move(s)) {}
    /// A token that never cancels.
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->canceled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    /// Calls `fn` when cancelled (at once if already cancelled); returns an id for Unregister.
    std::uint64_t Register(std::function<void()> fn) const;
    void Unregister(std::uint64_t id) const;

private:
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    /// Cancels now; callbacks run before this returns. A second call does nothing.
    void Cancel() { _state->Cancel(); }
    /// Cancels once `seconds` of frame time (unscaled) have passed on `frames`.
    void CancelAfter(Scheduler& frames, double seconds);
    bool IsCancellationRequested() const { return _state->canceled; }

private:
    std::shared_ptr<detail::CancelState> _state;
};

}  // namespace engine::async

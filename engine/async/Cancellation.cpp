/*
 * Runs cancellation callbacks synchronously on the canceller's stack, from state that a source
 * shares with its tokens.
 */
#include "engine/async/Cancellation.h"

#include <algorithm>

#include "engine/async/Scheduler.h"

namespace engine::async {

void detail::CancelState::Cancel() {
    if (canceled)
        return;
    canceled = true;
    // Moved out first, so callbacks that register or unregister cannot disturb the loop below.
    auto list = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, fn] : list) fn();
}

std::uint64_t CancellationToken::Register(std::function<void()> fn) const {
    if (!_state)
        return 0;
    if (_state->canceled) {
        fn();
        return 0;
    }
    // Ids start at 1, leaving 0 for "nothing stored".
    std::uint64_t id = ++_state->nextId;
    _state->callbacks.emplace_back(id, std::move(fn));
    return id;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    if (!_state)
        return;
    std::erase_if(_state->callbacks, [&](auto& c) { return c.first == id; });
}

void CancellationTokenSource::CancelAfter(Scheduler& frames, double seconds) {
    // Held weakly, so a pending time-out does not keep the state alive.
    std::weak_ptr<detail::CancelState> weak = _state;
    frames.After(seconds, [weak]() {
        if (auto st = weak.lock())
            st->Cancel();
    });
}

}  // namespace engine::async

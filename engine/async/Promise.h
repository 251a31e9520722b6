#pragma once
// What every coroutine frame of the engine carries: whether it still exists, and the
// routine it belongs to (none for a task).
#include <coroutine>
#include <memory>

#include "engine/async/Scheduler.h"

namespace engine::async {

struct PromiseBase {
    PromiseBase() : alive(std::make_shared<bool>(true)) {}
    ~PromiseBase() { *alive = false; }
    std::shared_ptr<bool> alive;
    std::shared_ptr<RoutineState> routine;
};

/// Frees a suspended frame that will never resume, unless it is gone already. It is marked
/// gone first, so what its locals free along with it cannot free it a second time.
inline void FreeFrame(std::coroutine_handle<> frame, const std::weak_ptr<bool>& alive) {
    auto a = alive.lock();
    if (!a || !*a)
        return;
    *a = false;
    frame.destroy();
}

}  // namespace engine::async

#pragma once
// What every coroutine frame of the engine carries: whether it still exists, and the
// routine it belongs to (none for a task).
#include <memory>

#include "engine/async/Scheduler.h"

namespace engine::async {

struct PromiseBase {
    PromiseBase() : alive(std::make_shared<bool>(true)) {}
    ~PromiseBase() { *alive = false; }
    std::shared_ptr<bool> alive;
    std::shared_ptr<RoutineState> routine;
};

}  // namespace engine::async

/*
 * Starts routines on scene objects by handing their frames to the scheduler, and logs errors that
 * no awaiting routine will receive.
 */
#include "engine/async/Routine.h"

#include "engine/core/Log.h"

namespace engine::async {

void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
    if (continuation)
        return;  // the awaiting routine rethrows it
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Error("Routine failed: {0}", e.what());
    } catch (...) {
        log::Error("Routine failed");
    }
}

void RoutineHandle::Stop() {
    auto s = _state.lock();
    if (s && _scheduler)
        _scheduler->StopRoutine(s);
}

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    // An expired state counts as ended, like a stopped one.
    return s && !s->stopped;
}

RoutineHandle StartRoutine(GameObject& owner, Routine routine) {
    Scheduler* scheduler = owner.runtime().GetSystem<Scheduler>();
    if (!scheduler) {
        log::Error("Routine not started on {0}: no scheduler in this runtime", owner.name());
        return {};
    }
    if (!owner.activeInHierarchy()) {
        log::Warning("Routine not started: {0} is inactive", owner.name());
        return {};
    }
    // From here the argument no longer frees the frame; on the early returns above, its destructor
    // does.
    auto h = routine.Release();
    if (!h)
        return {};
    auto state = std::make_shared<RoutineState>();
    state->root = h;
    state->owner = owner;
    // Set before starting, as the routine runs to its first wait inside that call and routines it
    // awaits copy this pointer.
    h.promise().routine = state;
    scheduler->StartRoutine(state);
    return RoutineHandle(state, scheduler);
}

}  // namespace engine::async

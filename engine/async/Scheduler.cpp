#include "engine/async/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/async/Promise.h"

namespace engine::async {

Scheduler::Scheduler(Runtime& runtime) : _runtime(&runtime) {}

Scheduler::~Scheduler() {
    // Free what never finished: routines through their roots, the tasks parked here through
    // their frames. A task freed so ends what awaited it (see TaskState::Abandon).
    auto routines = std::move(_routines);
    _routinesOf.clear();
    // In the order they were started, as the list of all keeps none.
    std::sort(routines.begin(), routines.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
    for (auto& r : routines) {
        r->stopped = true;
        if (r->root)
            r->root.destroy();
        r->root = {};
    }
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& w : waiters)
        if (!w.routine)
            FreeFrame(w.handle, w.alive);
}

void Scheduler::WaitWithoutScheduler() {
    std::fprintf(stderr, "A task waited on the frame loop without being given its scheduler\n");
    std::abort();
}

void Scheduler::Park(std::coroutine_handle<> handle, WaitKind kind, double seconds,
                     std::function<bool()> until, std::weak_ptr<bool> alive,
                     std::shared_ptr<RoutineState> routine) {
    _waiters.push_back({handle, kind, seconds, std::move(until), std::move(alive),
                        std::move(routine), _runtime->time().frameCount});
}

void Scheduler::StartRoutine(std::shared_ptr<RoutineState> state) {
    state->id = ++_nextRoutineId;
    state->scheduler = this;
    state->slot = _routines.size();
    state->ownerKey = state->owner.get();
    _routines.push_back(state);
    _routinesOf[state->ownerKey].push_back(state.get());
    Resume(state->root, state);
}

void Scheduler::Resume(std::coroutine_handle<> handle,
                       const std::shared_ptr<RoutineState>& routine) {
    if (routine && routine->stopped)
        return;
    if (!routine) {
        handle.resume();
        return;
    }
    ++routine->running;
    handle.resume();
    if (--routine->running > 0)
        return;
    if (routine->stopped)
        FreeRoot(*routine);
    else
        FinishIfDone(routine);
}

void Scheduler::FreeRoot(RoutineState& routine) {
    if (routine.root)
        routine.root.destroy();
    routine.root = {};
}

void Scheduler::FinishIfDone(const std::shared_ptr<RoutineState>& routine) {
    if (!routine->root || !routine->root.done())
        return;
    routine->root.destroy();
    routine->root = {};
    routine->stopped = true;
    Forget(*routine);
}

void Scheduler::Forget(RoutineState& routine) {
    auto of = _routinesOf.find(routine.ownerKey);
    if (of != _routinesOf.end()) {
        std::erase(of->second, &routine);
        if (of->second.empty())
            _routinesOf.erase(of);
    }
    size_t i = routine.slot;
    if (i < _routines.size() && _routines[i].get() == &routine) {
        // The last one takes its place; the caller still holds this one.
        if (i + 1 != _routines.size()) {
            _routines[i] = std::move(_routines.back());
            _routines[i]->slot = i;
        }
        _routines.pop_back();
    }
}

size_t Scheduler::RoutineCountOf(const GameObject& object) const {
    auto it = _routinesOf.find(&object);
    return it == _routinesOf.end() ? 0 : it->second.size();
}

void Scheduler::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->stopped)
        return;
    state->stopped = true;
    Forget(*state);
    // Waiters of this routine are dropped lazily: their routine is marked stopped. A routine
    // that stopped itself is still on the stack: Resume frees it once it gives control back.
    if (state->running == 0)
        FreeRoot(*state);
}

void Scheduler::StopRoutinesOf(const GameObject& object) {
    auto it = _routinesOf.find(&object);
    if (it == _routinesOf.end())
        return;
    // Held while they stop: freeing a routine's frames runs destructors that may stop more.
    std::vector<std::shared_ptr<RoutineState>> routines;
    routines.reserve(it->second.size());
    for (RoutineState* r : it->second) routines.push_back(_routines[r->slot]);
    for (auto& r : routines) StopRoutine(r);
}

void Scheduler::OnObjectDeactivated(GameObject& object) {
    StopRoutinesOf(object);
}
void Scheduler::OnObjectDestroyed(GameObject& object) {
    StopRoutinesOf(object);
}

void Scheduler::After(double unscaledSeconds, std::function<void()> fn) {
    _timers.push_back({unscaledSeconds, std::move(fn)});
}

void Scheduler::OnRoutines(Runtime& runtime) {
    const FrameTime& t = runtime.time();
    // Timers first: a time-out that falls due this frame cancels before waits resume.
    for (auto& timer : _timers) timer.remaining -= t.unscaledDeltaTime;
    std::vector<std::function<void()>> due;
    std::erase_if(_timers, [&](Timer& timer) {
        if (timer.remaining > 1e-9)
            return false;
        due.push_back(std::move(timer.fn));
        return true;
    });
    for (auto& fn : due) fn();

    // Waits parked before this pass; those parked while it runs wait for the next frame.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    std::vector<Waiter> keep;
    for (auto& w : waiters) {
        auto alive = w.alive.lock();
        if (!alive || !*alive)
            continue;
        if (w.routine && w.routine->stopped)
            continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::NextFrame:
                ready = w.parkedFrame < t.frameCount;
                break;
            case WaitKind::GameSeconds:
                if (w.parkedFrame < t.frameCount)
                    w.remaining -= t.deltaTime;
                ready = w.remaining <= 1e-7;
                break;
            case WaitKind::UnscaledSeconds:
                if (w.parkedFrame < t.frameCount)
                    w.remaining -= t.unscaledDeltaTime;
                ready = w.remaining <= 1e-7;
                break;
            case WaitKind::Until:
                ready = w.until();
                break;
        }
        if (!ready) {
            keep.push_back(std::move(w));
            continue;
        }
        Resume(w.handle, w.routine);
    }
    // Waits parked during the pass go after the ones kept, so the order stays the order of parking.
    keep.insert(keep.end(), std::make_move_iterator(_waiters.begin()),
                std::make_move_iterator(_waiters.end()));
    _waiters = std::move(keep);
}

}  // namespace engine::async

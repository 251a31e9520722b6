#pragma once
// The event of a UI control (a button's click, a slider's change). It holds two lists:
// the calls wired in the content file, and listeners added at run time. Removing every
// listener removes only the run-time ones, so the file's wiring stays. Invoking calls the
// wired calls first, then the listeners in the order they were added.
#include <functional>

#include "engine/content/EventList.h"
#include "engine/core/Event.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    /// The calls wired in the content file.
    content::EventList& persistentCalls() { return _persistent; }
    const content::EventList& persistentCalls() const { return _persistent; }

    /// Adds a run-time listener; the subscription removes it again.
    Subscription AddListener(std::function<void(Args...)> listener) {
        return _runtime.Add(std::move(listener));
    }
    /// Removes one run-time listener; an unknown subscription is ignored.
    bool RemoveListener(Subscription subscription) { return _runtime.Remove(subscription); }
    /// Removes every run-time listener (the wired calls stay).
    void RemoveAllListeners() { _runtime.Clear(); }
    size_t listenerCount() const { return _runtime.Count(); }

    void Invoke(Args... args) const {
        _persistent.Invoke();
        _runtime.Invoke(args...);
    }

private:
    content::EventList _persistent;
    Event<Args...> _runtime;
};

}  // namespace engine::ui

#pragma once
// Multicast events. A raise calls the handlers in subscription order with the list as it
// stood when the raise began: handlers added during a raise are first called by the next
// raise, and handlers removed during a raise are still called by the one under way.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 is never a valid subscription.
using Subscription = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler at the end of the list and returns its subscription.
    Subscription Add(Handler handler) {
        Subscription id = ++_nextId;
        _slots = Copy();
        _slots->push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    /// Removes a subscription; removing one that is not there does nothing and returns false.
    bool Remove(Subscription id) {
        if (!_slots)
            return false;
        for (size_t i = 0; i < _slots->size(); ++i) {
            if ((*_slots)[i].id == id) {
                _slots = Copy();
                _slots->erase(_slots->begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void Clear() { _slots.reset(); }
    bool HasSubscribers() const { return _slots && !_slots->empty(); }
    size_t Count() const { return _slots ? _slots->size() : 0; }

    /// Calls every handler of the list as it stands now.
    void Invoke(Args... args) const {
        if (!_slots)
            return;
        // Holding the list keeps it alive and unchanged while handlers edit the event.
        auto snapshot = _slots;
        for (auto& slot : *snapshot) (*slot.handler)(args...);
    }

private:
    struct Slot {
        Subscription id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Slot>;

    std::shared_ptr<List> Copy() const {
        return _slots ? std::make_shared<List>(*_slots) : std::make_shared<List>();
    }

    std::shared_ptr<List> _slots;
    Subscription _nextId = 0;
};

}  // namespace engine

#pragma once
// Multicast events. A raise calls the handlers in subscription order with the list as it
// stood when the raise began: handlers added during a raise are first called by the next
// raise, and handlers removed during a raise are still called by the one under way.
//
// An event changes its list in place while no raise walks it, and gives a raise under way a
// list of its own only when it must (copying the list, or starting an empty one); a list a
// raise was left with, and the boxes of handlers that went, are kept and taken again. So an
// event whose handlers come and go (a pooled enemy's, at every hand-out) stops allocating
// once its list and boxes have grown to what it needs.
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
        Writable().push_back({id, Box(std::move(handler))});
        return id;
    }

    /// Removes a subscription; removing one that is not there does nothing and returns false.
    bool Remove(Subscription id) {
        if (!_slots)
            return false;
        for (size_t i = 0; i < _slots->size(); ++i) {
            if ((*_slots)[i].id == id) {
                List& list = Writable();
                Retire(std::move(list[i].handler));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void Clear() {
        if (!_slots)
            return;
        if (_slots.use_count() == 1) {
            Empty(*_slots);
            return;
        }
        // A raise walks the list: it keeps it to its end, and the next change starts anew.
        _retired = std::move(_slots);
    }
    bool HasSubscribers() const { return _slots && !_slots->empty(); }
    size_t Count() const { return _slots ? _slots->size() : 0; }

    /// Calls every handler of the list as it stands now.
    void Invoke(Args... args) const {
        if (!_slots)
            return;
        // Holding the list keeps it alive and unchanged while handlers edit the event (or
        // the event goes).
        auto snapshot = _slots;
        for (auto& slot : *snapshot) (*slot.handler)(args...);
    }

private:
    struct Slot {
        Subscription id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Slot>;

    // The list to change: this one while no raise holds it, else a copy for this event (the
    // raise keeps walking the one it has).
    List& Writable() {
        if (_slots && _slots.use_count() == 1)
            return *_slots;
        std::shared_ptr<List> fresh = Reclaim();
        if (!fresh)
            fresh = std::make_shared<List>();
        if (_slots) {
            *fresh = *_slots;
            _retired = std::move(_slots);
        }
        _slots = std::move(fresh);
        return *_slots;
    }
    // The list a raise was left with, emptied, once that raise is over; else null.
    std::shared_ptr<List> Reclaim() {
        if (!_retired || _retired.use_count() != 1)
            return nullptr;
        Empty(*_retired);
        return std::move(_retired);
    }
    void Empty(List& list) {
        for (Slot& slot : list) Retire(std::move(slot.handler));
        list.clear();
    }
    // A box for the handler: one whose handler went, if no raise still holds it.
    std::shared_ptr<Handler> Box(Handler&& handler) {
        while (!_spareBoxes.empty()) {
            std::shared_ptr<Handler> box = std::move(_spareBoxes.back());
            _spareBoxes.pop_back();
            if (box.use_count() == 1) {
                *box = std::move(handler);
                return box;
            }
        }
        return std::make_shared<Handler>(std::move(handler));
    }
    // Keeps the box of a handler that went, unless a raise (or a copy of the event) still
    // holds it; what the handler captured is let go at once.
    void Retire(std::shared_ptr<Handler> box) {
        if (!box || box.use_count() != 1)
            return;
        *box = nullptr;
        _spareBoxes.push_back(std::move(box));
    }

    std::shared_ptr<List> _slots;
    std::shared_ptr<List> _retired;
    std::vector<std::shared_ptr<Handler>> _spareBoxes;
    Subscription _nextId = 0;
};

}  // namespace engine

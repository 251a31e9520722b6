#pragma once
// A multicast list of action callbacks with subscription tokens.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/CallbackContext.h"

namespace engine::input {

/// One phase's callbacks of an action. Handlers run in subscription order, over the list
/// as it stood when the event was raised; removing an absent token does nothing.
class InputActionEvent {
public:
    using Handler = std::function<void(const CallbackContext&)>;
    using Token = std::uint64_t;

    /// Adds a handler; the returned token removes it again. Never returns 0.
    Token Subscribe(Handler handler);
    /// Removes the handler of that token; false if there was none.
    bool Unsubscribe(Token token);
    void Clear() { _handlers.clear(); }
    size_t SubscriberCount() const { return _handlers.size(); }
    bool HasSubscribers() const { return !_handlers.empty(); }

    /// Calls every handler with the context. Called by the action.
    void Invoke(const CallbackContext& context) const;

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    Token _nextToken = 1;
};

}  // namespace engine::input

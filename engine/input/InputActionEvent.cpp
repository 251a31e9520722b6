/*
 * Keeps handlers under rising tokens, so one can be removed without comparing functions, and calls
 * them from a copy of the list.
 */
#include "engine/input/InputActionEvent.h"

#include <algorithm>

namespace engine::input {

InputActionEvent::Token InputActionEvent::Subscribe(Handler handler) {
    Token token = _nextToken++;
    _handlers.push_back({token, std::move(handler)});
    return token;
}

bool InputActionEvent::Unsubscribe(Token token) {
    auto it = std::find_if(_handlers.begin(), _handlers.end(),
                           [&](const Entry& e) { return e.token == token; });
    if (it == _handlers.end())
        return false;
    _handlers.erase(it);
    return true;
}

void InputActionEvent::Invoke(const CallbackContext& context) const {
    if (_handlers.empty())
        return;
    // Handlers may subscribe or unsubscribe while we run; call the list as it stood.
    std::vector<Handler> snapshot;
    snapshot.reserve(_handlers.size());
    for (auto& e : _handlers) snapshot.push_back(e.handler);
    // A handler removed by an earlier one during this call still runs once more; one added now
    // waits for the next Invoke.
    for (auto& h : snapshot) h(context);
}

}  // namespace engine::input

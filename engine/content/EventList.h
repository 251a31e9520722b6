#pragma once
// An editor-bound event list: calls wired in a content file as (target path, component
// type, operation [, argument]) and invoked by code. Operations are the ones a component
// type or one of its registered bases registers by name; the type "GameObject" offers
// "SetActive" with a bool. The argument is read once, at load, as the operation's parameter
// type reads it as a field: a value, a data asset or template by asset path, or an object or
// component by its path in the file. A call whose target or argument object is gone does
// nothing.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace engine::content {

struct EventCall {
    std::string target;     // object path in the file
    std::string component;  // component type name, or "GameObject"
    std::string operation;
    nlohmann::json argument;  // as written; null when the operation takes none
    // Resolved by the loader:
    std::function<void()> invoke;
};

class EventList {
public:
    /// Calls every wired operation in order.
    void Invoke() const {
        for (auto& c : _calls)
            if (c.invoke)
                c.invoke();
    }
    bool empty() const { return _calls.empty(); }
    size_t size() const { return _calls.size(); }
    std::vector<EventCall>& calls() { return _calls; }
    const std::vector<EventCall>& calls() const { return _calls; }

private:
    std::vector<EventCall> _calls;
};

}  // namespace engine::content

#pragma once
// An editor-bound event list: calls wired in a content file as (target path, component
// type, operation [, argument]) and invoked by code. Operations are the ones a component
// type registers by name; the type "GameObject" offers "SetActive" with a bool.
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
    nlohmann::json argument;  // null when the operation takes none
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

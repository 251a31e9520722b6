#pragma once
// A component that records the lifecycle calls it gets, for engine tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace test {

class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>* into = nullptr, std::string name = "")
        : journal(into), label(std::move(name)) {}

    std::vector<std::string>* journal;
    std::string label;
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;  // lets a test act inside a hook

    int Count(const std::string& hook) const {
        int n = 0;
        for (auto& c : calls) n += c == hook;
        return n;
    }

protected:
    void Record(const std::string& hook) {
        calls.push_back(hook);
        if (journal)
            journal->push_back(label.empty() ? hook : label + "." + hook);
        if (onCall)
            onCall(hook);
    }
    void OnCreate() override { Record("Create"); }
    void OnEnable() override { Record("Enable"); }
    void OnFirstFrame() override { Record("FirstFrame"); }
    void OnFrame() override { Record("Frame"); }
    void OnLateFrame() override { Record("LateFrame"); }
    void OnPhysicsStep() override { Record("PhysicsStep"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override { Record("Destroy"); }
    void OnAppPause(bool p) override { Record(p ? "Pause" : "Resume"); }
    void OnAppFocus(bool f) override { Record(f ? "Focus" : "Blur"); }
    void OnAppQuit() override { Record("Quit"); }
};

}  // namespace test

#pragma once
// A runtime with a physics world, one scene, and a probe that records the contacts it gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace test {

/// Records "Hook:otherObject" for every contact hook, and where its object stood then.
class ContactProbe : public engine::Component {
public:
    explicit ContactProbe(std::vector<std::string>* into = nullptr, std::string name = "")
        : journal(into), label(std::move(name)) {}

    std::vector<std::string>* journal;
    std::string label;
    std::vector<std::string> calls;
    std::vector<engine::Vec2> where;  // the object's world position at each call
    std::function<void(const std::string&, engine::Collider&)> onCall;

    int Count(const std::string& hook) const {
        int n = 0;
        for (auto& c : calls) n += c.rfind(hook + ":", 0) == 0;
        return n;
    }

protected:
    void Record(const std::string& hook, engine::Collider& other) {
        std::string line = hook + ":" + other.gameObject().name();
        calls.push_back(line);
        where.push_back(transform().position().xy());
        if (journal)
            journal->push_back(label + "." + line);
        if (onCall)
            onCall(hook, other);
    }
    void OnTriggerBegin(engine::Collider& o) override { Record("TriggerBegin", o); }
    void OnTriggerEnd(engine::Collider& o) override { Record("TriggerEnd", o); }
    void OnCollisionBegin(engine::Collider& o) override { Record("CollisionBegin", o); }
    void OnCollisionEnd(engine::Collider& o) override { Record("CollisionEnd", o); }
};

using Calls = std::vector<std::string>;

/// Records the log while keeping expected errors off standard error.
struct QuietCapture : engine::log::Capture {
    QuietCapture() : _previous(engine::log::MinLevel()) {
        engine::log::SetMinLevel(engine::LogLevel::Off);
    }
    ~QuietCapture() { engine::log::SetMinLevel(_previous); }

private:
    engine::LogLevel _previous;
};

/// Table rows print by name when a case fails.
template <class Row>
requires requires(const Row& r) {
    r.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

/// Layers for the tests: "Range" sees only "Wall", "Ghost" sees nothing, the rest see all
/// but those two.
inline engine::PhysicsSettings TestSettings() {
    engine::PhysicsSettings s;
    s.layers = engine::PhysicsLayers({"Default", "Player", "Enemy", "Wall", "Range", "Ghost"});
    auto& l = s.layers;
    for (const char* quiet : {"Range", "Ghost"})
        for (int other = 0; other < l.count(); ++other)
            l.SetCollision(l.NameToLayer(quiet), other, false);
    l.SetCollision(l.NameToLayer("Range"), l.NameToLayer("Wall"), true);
    return s;
}

struct PhysicsTest : ::testing::Test {
    /// A world with the test layers; `more` are further systems, whose assets come from
    /// `assetRoot`.
    explicit PhysicsTest(engine::host::Systems more = engine::host::Systems::None,
                         std::filesystem::path assetRoot = engine::build::kAssetsDir)
        : host({.systems = engine::host::Systems::Physics | more,
                .assetRoot = std::move(assetRoot),
                .physics = TestSettings()}) {}

    Calls journal;  // declared first: it outlives the runtime, whose teardown may record
    engine::host::FrameHost host;
    engine::Runtime& runtime = host.runtime();
    engine::PhysicsWorld& world = host.physics();
    engine::Scene& scene = runtime.CreateScene("Test");

    engine::GameObject& Make(const std::string& name, engine::Vec2 at,
                             const std::string& layer = "Default",
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.CreateObject(name, parent);
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        return o;
    }
    engine::Rigidbody& Body(engine::GameObject& o, engine::Rigidbody::BodyType type =
                                                       engine::Rigidbody::BodyType::Dynamic) {
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.SetBodyType(type);
        rb.SetGravityScale(0);
        return rb;
    }
    engine::CircleCollider& Circle(engine::GameObject& o, float radius, bool trigger = false) {
        auto& c = o.AddComponent<engine::CircleCollider>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        return c;
    }
    engine::BoxCollider& Box(engine::GameObject& o, engine::Vec2 size, bool trigger = false) {
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        return c;
    }
    ContactProbe& Probe(engine::GameObject& o) {
        return o.AddComponent<ContactProbe>(&journal, o.name());
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    }
};

}  // namespace test

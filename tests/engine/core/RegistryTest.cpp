// What the frame walks and what lookups by type find: only enabled components of active
// objects, kept as they are enabled, disabled and destroyed, and safe to change mid-walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/Probe.h"
#include "support/RowName.h"

using engine::Component;
using engine::GameObject;

namespace {

// Something components take on as a second base, found through the same lookups.
class Marked {
public:
    virtual ~Marked() = default;
    virtual int mark() const = 0;
};

class Tagged : public Component, public Marked {
public:
    explicit Tagged(std::string n) : name(std::move(n)) {}
    std::string name;
    int mark() const override { return static_cast<int>(name.size()); }
};

// Uses no hook at all: after its first frame no phase walks it.
class Idle : public Component {};

struct Registry : ::testing::Test {
    std::vector<std::string> journal;  // first: the runtime's teardown still records
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Test");

    Tagged& Add(const std::string& name) {
        return scene.CreateObject(name).AddComponent<Tagged>(name);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Tagged* t : runtime.Enabled<Tagged>()) out.push_back(t->name);
        return out;
    }
};

TEST_F(Registry, ListsTheEnabledInTheOrderTheyWereEnabled) {
    Tagged& a = Add("a");
    Tagged& b = Add("b");
    Add("c");
    // Asked only now: what was enabled before the first question is there, in order.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c"}));
    b.gameObject().SetActive(true);
    a.SetEnabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));

    // The interface finds the same components, as themselves.
    std::vector<int> marks;
    runtime.Enabled<Marked>().ForEach([&](Marked& m, Component& c) {
        EXPECT_EQ(dynamic_cast<Marked*>(&c), &m);
        marks.push_back(m.mark());
    });
    EXPECT_EQ(marks.size(), 3u);

    // A component on an inactive object waits, and one destroyed goes.
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    off.AddComponent<Tagged>("d");
    a.gameObject().Destroy();
    runtime.Step(0.02f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b"}));
    off.SetActive(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "d"}));
}

// One change made while a walk stands on the second of four ("b"), and what the walk visits.
struct MidWalkCase {
    const char* name;
    std::function<void(Registry&, std::vector<Tagged*>&)> change;
    std::vector<std::string> visited;
};

class ChangeDuringAWalk : public Registry, public ::testing::WithParamInterface<MidWalkCase> {};

TEST_P(ChangeDuringAWalk, VisitsTheListAsItStoodLessWhatWentSince) {
    std::vector<Tagged*> all = {&Add("a"), &Add("b"), &Add("c"), &Add("d")};
    (void)Names();
    std::vector<std::string> visited;
    for (Tagged* t : runtime.Enabled<Tagged>()) {
        visited.push_back(t->name);
        if (t->name == "b")
            GetParam().change(*this, all);
    }
    EXPECT_EQ(visited, GetParam().visited);
}

const MidWalkCase kMidWalkCases[] = {
    {"DisableALaterOne", [](Registry&, auto& all) { all[2]->SetEnabled(false); }, {"a", "b", "d"}},
    {"DeactivateALaterObject",
     [](Registry&, auto& all) { all[3]->gameObject().SetActive(false); },
     {"a", "b", "c"}},
    {"DestroyALaterOneAtOnce",
     [](Registry& r, auto& all) { r.runtime.DestroyImmediate(all[2]->gameObject()); },
     {"a", "b", "d"}},
    {"DisableItself",
     [](Registry&, auto& all) { all[1]->SetEnabled(false); },
     {"a", "b", "c", "d"}},
    {"EnableANewOne", [](Registry& r, auto&) { r.Add("e"); }, {"a", "b", "c", "d"}},
    {"ReEnableAnEarlierOne",
     [](Registry&, auto& all) {
         all[0]->SetEnabled(false);
         all[0]->SetEnabled(true);
     },
     {"a", "b", "c", "d"}},
    {"SwitchALaterOneOffAndOn",
     [](Registry&, auto& all) {
         all[2]->SetEnabled(false);
         all[2]->SetEnabled(true);
     },
     {"a", "b", "d"}},
};
INSTANTIATE_TEST_SUITE_P(Registry, ChangeDuringAWalk, ::testing::ValuesIn(kMidWalkCases),
                         test::RowName{});

// A pool keeps many objects switched off; the frame must not even look at them.
TEST_F(Registry, TheFrameWalksNoComponentOfAnInactiveObject) {
    std::vector<GameObject*> pooled;
    for (int i = 0; i < 200; ++i) {
        GameObject& o = scene.CreateObject("pooled");
        o.AddComponent<test::Probe>();
        o.AddComponent<Idle>();
        pooled.push_back(&o);
    }
    GameObject& live = scene.CreateObject("live");
    auto& probe = live.AddComponent<test::Probe>();
    for (GameObject* o : pooled) o->SetActive(false);
    runtime.Step(0.02f);
    EXPECT_EQ(probe.Count("Frame"), 1);
    // The live probe's three per-frame hooks; nothing of the pooled ones.
    EXPECT_EQ(runtime.componentsInFrame(), 3u);

    // Handed out and back: in while active, out again when switched off.
    pooled[7]->SetActive(true);
    runtime.Step(0.02f);
    auto* handedOut = pooled[7]->GetComponent<test::Probe>();
    EXPECT_EQ(handedOut->Count("Frame"), 1);
    // The idle component was walked once, found to use no hook, and left every phase.
    EXPECT_EQ(runtime.componentsInFrame(), 6u);
    pooled[7]->SetActive(false);
    EXPECT_EQ(runtime.componentsInFrame(), 3u);
    runtime.Step(0.02f);
    EXPECT_EQ(handedOut->Count("Frame"), 1);
}

// Handed out again, a component takes its old place in the frame: the order components are
// made in, not the order they were switched on. One switched back on mid-frame by a component
// made before it therefore still has its frame hook in that frame, as it would have had.
TEST_F(Registry, AComponentSwitchedBackOnKeepsItsPlaceInTheFrame) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    auto& pa = a.AddComponent<test::Probe>(&journal, "a");
    b.AddComponent<test::Probe>(&journal, "b");
    runtime.Step(0.02f);
    journal.clear();
    pa.onCall = [&](const std::string& hook) {
        if (hook == "Frame") {
            b.SetActive(false);
            b.SetActive(true);
        }
    };
    runtime.Step(0.02f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.PhysicsStep", "b.PhysicsStep", "a.Frame", "b.Disable",
                                        "b.Enable", "b.Frame", "a.LateFrame", "b.LateFrame"}));
}

}  // namespace

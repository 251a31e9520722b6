#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/Probe.h"

using engine::GameObject;
using engine::Runtime;
using test::Probe;
using Calls = std::vector<std::string>;

namespace {

struct World : ::testing::Test {
    Calls journal;  // declared first: it outlives the runtime, whose teardown still records
    Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Test");
};

TEST_F(World, HooksRunInOrderAcrossTheFirstFrames) {
    GameObject& o = scene.CreateObject("o");
    o.AddComponent<Probe>(&journal);
    EXPECT_EQ(journal, (Calls{"Create", "Enable"}));
    runtime.Step(0.02f);
    EXPECT_EQ(journal,
              (Calls{"Create", "Enable", "FirstFrame", "PhysicsStep", "Frame", "LateFrame"}));
    journal.clear();
    o.Destroy();
    EXPECT_TRUE(journal.empty()) << "destroy waits for the end of the frame";
    runtime.Step(0.02f);
    EXPECT_EQ(journal, (Calls{"Disable", "Destroy"}))
        << "an object marked for destroying gets no more frame hooks";
}

TEST_F(World, ComponentOnInactiveObjectWaitsForActivation) {
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent);
    auto& p = child.AddComponent<Probe>();
    runtime.Step(0.02f);
    EXPECT_TRUE(p.calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(p.calls, (Calls{"Create", "Enable"}));
    runtime.Step(0.02f);
    EXPECT_EQ(p.Count("FirstFrame"), 1);
    EXPECT_EQ(p.Count("Frame"), 1);
}

TEST_F(World, DisabledComponentIsCreatedButNotEnabled) {
    GameObject& o = scene.CreateObject("o");
    o.SetActive(false);
    auto& p = o.AddComponent<Probe>();
    p.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(p.calls, (Calls{"Create"}));
    runtime.Step(0.02f);
    EXPECT_EQ(p.calls, (Calls{"Create"}));
    p.SetEnabled(true);
    runtime.Step(0.02f);
    EXPECT_EQ(p.calls,
              (Calls{"Create", "Enable", "FirstFrame", "PhysicsStep", "Frame", "LateFrame"}));
}

TEST_F(World, DeactivationDuringAFrameStopsLaterHooksOfThatFrame) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    auto& pa = a.AddComponent<Probe>(&journal, "a");
    auto& pb = b.AddComponent<Probe>(&journal, "b");
    runtime.Step(0.02f);
    journal.clear();
    pa.onCall = [&](const std::string& hook) {
        if (hook == "Frame")
            b.SetActive(false);
    };
    runtime.Step(0.02f);
    EXPECT_EQ(journal,
              (Calls{"a.PhysicsStep", "b.PhysicsStep", "a.Frame", "b.Disable", "a.LateFrame"}));
    EXPECT_EQ(pb.Count("Frame"), 1);

    pa.onCall = nullptr;
    journal.clear();
    b.SetActive(true);
    EXPECT_EQ(journal, (Calls{"b.Enable"})) << "created once, enabled again";
}

TEST_F(World, DestroyedParentTakesChildrenAndEndsTheirLives) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Probe>(&journal, "child");
    auto life = child.Life();
    parent.Destroy();
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_NE(life->object, nullptr);
    runtime.Step(0.02f);
    EXPECT_EQ((Calls{journal.end() - 2, journal.end()}), (Calls{"child.Disable", "child.Destroy"}));
    EXPECT_EQ(life->object, nullptr);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(World, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    GameObject& o = scene.CreateObject("o");
    auto& p = o.AddComponent<Probe>();
    runtime.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) runtime.Step(0.02f);
    EXPECT_EQ(p.Count("PhysicsStep"), 0);
    EXPECT_EQ(p.Count("Frame"), 10);
    EXPECT_DOUBLE_EQ(runtime.time().time, 0.0);
    EXPECT_NEAR(runtime.time().unscaledTime, 0.2, 1e-6);
    runtime.SetTimeScale(1);
    runtime.Step(0.05f);
    EXPECT_EQ(p.Count("PhysicsStep"), 2) << "0.05 s hold two steps of 0.02 s";
}

TEST_F(World, FixedStepsFollowAccumulatedGameTime) {
    GameObject& o = scene.CreateObject("o");
    auto& p = o.AddComponent<Probe>();
    for (int i = 0; i < 120; ++i) runtime.Step(1.0f / 60.0f);
    // 2 s of game time hold 100 steps of 0.02 s (give or take the last one).
    EXPECT_NEAR(p.Count("PhysicsStep"), 100, 1);
    EXPECT_NEAR(runtime.time().time, 2.0, 1e-4);
}

TEST_F(World, ApplicationEventsReachActiveObjects) {
    GameObject& on = scene.CreateObject("on");
    GameObject& off = scene.CreateObject("off");
    auto& pOn = on.AddComponent<Probe>();
    auto& pOff = off.AddComponent<Probe>();
    off.SetActive(false);
    runtime.SendAppFocus(false);
    runtime.SendAppPause(true);
    runtime.SendAppQuit();
    EXPECT_EQ(pOn.Count("Blur") + pOn.Count("Pause") + pOn.Count("Quit"), 3);
    EXPECT_EQ(pOff.Count("Blur") + pOff.Count("Pause") + pOff.Count("Quit"), 0);
}

TEST_F(World, UnloadingASceneDestroysItsObjects) {
    engine::Scene& content = runtime.CreateScene("Content");
    auto& p = content.CreateObject("x").AddComponent<Probe>();
    auto life = p.gameObject().Life();
    runtime.UnloadScene(content);
    EXPECT_EQ(life->object, nullptr);
    EXPECT_EQ(runtime.FindScene("Content"), nullptr);
    EXPECT_NE(runtime.FindScene("Test"), nullptr);
}

}  // namespace

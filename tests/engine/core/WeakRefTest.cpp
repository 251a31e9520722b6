// Weak references to scene objects and components: they follow their target until it is
// freed at the end of the frame, then read as null without touching it.
#include "engine/core/WeakRef.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/Probe.h"

namespace {

using engine::GameObject;
using engine::WeakRef;
using test::Probe;

struct WeakRefTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Test");
};

TEST_F(WeakRefTest, ReadsNullOnceItsTargetIsFreed) {
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    Probe& probe = child.AddComponent<Probe>();
    WeakRef<GameObject> toParent = parent;
    WeakRef<GameObject> toChild = &child;
    WeakRef<Probe> toProbe = probe;
    WeakRef<engine::Component> asComponent = toProbe;
    WeakRef<GameObject> copy = toChild;

    parent.Destroy();
    EXPECT_EQ(toChild.get(), &child) << "destroying waits for the end of the frame";
    EXPECT_EQ(&*toProbe, &probe);
    runtime.Step(0.02f);

    for (const auto* ref : {&toParent, &toChild, &copy}) {
        EXPECT_EQ(ref->get(), nullptr);
        EXPECT_FALSE(*ref);
        EXPECT_TRUE(ref->expired());
        EXPECT_FALSE(ref->empty());
    }
    EXPECT_EQ(toProbe.get(), nullptr) << "a component goes with its object";
    EXPECT_EQ(asComponent.get(), nullptr);
    EXPECT_TRUE(toChild.refersTo(&child)) << "asking by address touches nothing";
    EXPECT_FALSE(toChild.refersTo(&parent));
}

TEST_F(WeakRefTest, AnEmptyReferenceIsNotAnExpiredOne) {
    GameObject& o = scene.CreateObject("O");
    WeakRef<GameObject> none;
    WeakRef<GameObject> null = nullptr;
    WeakRef<GameObject> reset = o;
    EXPECT_TRUE(reset);
    reset.Reset();
    for (const auto* ref : {&none, &null, &reset}) {
        EXPECT_EQ(ref->get(), nullptr);
        EXPECT_TRUE(ref->empty());
        EXPECT_FALSE(ref->expired()) << "nothing was given, so nothing has gone";
        EXPECT_FALSE(ref->refersTo(nullptr));
    }
    // Unloading a scene frees its objects too.
    WeakRef<GameObject> inScene = o;
    runtime.UnloadScene(scene);
    runtime.Step(0.02f);
    EXPECT_TRUE(inScene.expired());
}

}  // namespace

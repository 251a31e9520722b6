// The pool manager over real clones of template files: spawning, placing, releasing,
// warming, status lines and authoring faults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PoolFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace pooling_test {
namespace {

using Core::Managers::Pooling::ObjectPoolManager;
using engine::GameObject;
using engine::Vec3;

// Checks the pool manager from outside, on clones that a real scene loader builds from the
// fixture's template files. Each test spawns, releases or warms through the manager, then compares
// the clone's parent, place and activity with the counts of the template's pool. A pool comes into
// being with the first spawn or warming of its template, and released clones wait inactive under
// the Idle object. Destruction and status lines need a runtime step before they show, so those
// tests step the frame before they look.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

using PoolManagerTest = PoolFixture;

TEST_F(PoolManagerTest, FirstSpawnMakesAPoolOfOneAndHandsItsCloneOut) {
    GameObject* clone = manager->SpawnObject(bullet);

    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->activeInHierarchy());
    // No pool was warmed beforehand: the spawn itself made the pool, with a single slot that is
    // already in use.
    EXPECT_EQ(PoolOf(bullet).Count(), 1);
    EXPECT_EQ(PoolOf(bullet).CountUsedItems(), 1);
    auto* probe = clone->GetComponent<PoolProbe>();
    ASSERT_NE(probe, nullptr);
    // The addresses are compared, so a copy of the service with the same text would not pass.
    EXPECT_EQ(probe->greeting, &greeting) << "clones get their collaborators from the scope";
    EXPECT_EQ(probe->created, 1);
}

TEST_F(PoolManagerTest, GrowsOnlyWhenEveryCloneIsOutAndKeepsItsSize) {
    GameObject* a = manager->SpawnObject(bullet);
    manager->ReleaseObject(*a);
    EXPECT_EQ(manager->SpawnObject(bullet), a) << "an idle clone is reused";

    // With a already out again, neither of these spawns finds an idle clone, so each adds one and
    // the pool goes from one to three.
    GameObject* b = manager->SpawnObject(bullet);
    GameObject* c = manager->SpawnObject(bullet);
    EXPECT_NE(b, a);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(PoolOf(bullet).Count(), 3);

    for (GameObject* clone : {a, b, c}) manager->ReleaseObject(*clone);
    // Releasing frees the slots but never drops them, so the total stays at three while the used
    // count falls to nought.
    EXPECT_EQ(PoolOf(bullet).Count(), 3);
    EXPECT_EQ(PoolOf(bullet).CountUsedItems(), 0);
    for (GameObject* clone : {a, b, c}) {
        EXPECT_FALSE(clone->activeSelf());
        EXPECT_EQ(clone->parent(), idle);
    }
}

TEST_F(PoolManagerTest, ReleasingWhatItDidNotHandOutDeactivatesAndWarns) {
    engine::log::Capture log;
    GameObject* clone = manager->SpawnObject(bullet);
    manager->ReleaseObject(*clone);
    // Switching the idle clone on by hand makes the second release visible: without this it would
    // be inactive already and the check below would prove nothing.
    clone->SetActive(true);
    manager->ReleaseObject(*clone);

    GameObject& stranger = scene->CreateObject("Stranger", container);
    manager->ReleaseObject(stranger);

    EXPECT_FALSE(clone->activeSelf());
    EXPECT_FALSE(stranger.activeSelf());
    // An object that belongs to no pool is still switched off and moved under Idle, but it gains
    // no slot, as the unchanged counts show.
    EXPECT_EQ(stranger.parent(), idle);
    // One warning for two releases: the first was a proper return and stays silent.
    EXPECT_EQ(log.Count("No pool contains the object: " + clone->name()), 1u);
    EXPECT_EQ(log.Count("No pool contains the object: Stranger"), 1u);
    EXPECT_EQ(PoolOf(bullet).Count(), 1);
    EXPECT_EQ(PoolOf(bullet).CountUsedItems(), 0);
}

TEST_F(PoolManagerTest, WarmPoolFillsANewPoolOnceAndNeverGrowsIt) {
    manager->WarmPool(bullet, 3);
    EXPECT_EQ(PoolOf(bullet).Count(), 3);
    EXPECT_EQ(PoolOf(bullet).CountUsedItems(), 0);
    for (const auto& slot : PoolOf(bullet).Slots()) {
        EXPECT_FALSE(slot.Item->activeSelf());
        EXPECT_EQ(slot.Item->parent(), idle);
    }
    // The pool exists by now, so asking for ten changes nothing, neither while all clones are idle
    // nor once one is out.
    manager->WarmPool(bullet, 10);
    manager->SpawnObject(bullet);
    manager->WarmPool(bullet, 10);
    EXPECT_EQ(PoolOf(bullet).Count(), 3);
}

// A clone waits in its pool without ever having woken: its creation and enable hooks run
// once, when it is first handed out, where it is handed out.
TEST_F(PoolManagerTest, ClonesAreBuiltAsleepAndWakeWhereTheyAreHandedOut) {
    // Warming builds the clones through the same scope as spawning does but leaves them inactive,
    // so their hooks have not run yet.
    manager->WarmPool(bullet, 2);
    for (const auto& slot : PoolOf(bullet).Slots()) {
        auto* probe = slot.Item->GetComponent<PoolProbe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->created, 0);
        EXPECT_EQ(probe->enabled, 0);
        EXPECT_EQ(probe->greeting, &greeting) << "collaborators come before waking";
    }
    auto* probe = manager->SpawnObject<PoolProbe>(bullet, Vec3{3, -4, 0}, Vec3{});
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->created, 1);
    EXPECT_EQ(probe->enabled, 1);
    // The creation hook already saw the spawn position, so the clone is placed before it is
    // activated. The other order would let hooks work from the waiting place.
    ExpectNear(probe->createdAt, {3, -4, 0}, "where its creation hook ran");
    manager->ReleaseObject(probe->gameObject());
    manager->SpawnObject(bullet, Vec3{1, 1, 0}, Vec3{});
    // Two spawns empty this pool of two, so the probe's clone is sure to be handed out again,
    // whichever slot the search takes first.
    manager->SpawnObject(bullet, Vec3{1, 1, 0}, Vec3{});
    EXPECT_EQ(probe->created, 1) << "made once, however often handed out";
    // One enable for each time it was handed out: the first spawn and this round. Waiting in the
    // pool adds none.
    EXPECT_EQ(probe->enabled, 2);
}

TEST_F(PoolManagerTest, EachSpawnFormPlacesTheClone) {
    // Moving Idle off the origin sets local and world values apart. A clone at local (1, 1) stands
    // at world (6, 6), so a form that mixes up the two cannot pass by luck.
    idle->transform().SetPosition(Vec3{5, 5, 0});
    // This spawn and release leave exactly one idle clone, which each row below must get back.
    GameObject* clone = manager->SpawnObject(bullet);
    manager->ReleaseObject(*clone);

    struct Row {
        const char* name;
        std::function<GameObject*()> spawn;
        // The parent expected after the spawn. The forms that take no parent leave the clone under
        // Idle, where it waited.
        GameObject* parent;
        Vec3 world;
        float rotation;
    };
    const Vec3 at{3, 4, 0};
    const std::vector<Row> rows = {
        // Idle clones wait at local (1, 1) turned 45 degrees under Idle at (5, 5).
        {"origin", [&] { return manager->SpawnObject(bullet); }, idle, {0, 0, 0}, 0},
        {"position and rotation",
         [&] {
             return manager->SpawnObject(bullet, Vec3{1, 2, 0}, Vec3{0, 0, 90});
         },
         idle,
         {1, 2, 0},
         90},
        {"parent keeping world",
         [&] { return manager->SpawnObject(bullet, container, true); },
         container,
         {6, 6, 0},
         45},
        {"parent keeping local",
         [&] { return manager->SpawnObject(bullet, container, false); },
         container,
         {11, 1, 0},
         45},
        {"parent and position keeping world",
         [&] { return manager->SpawnObject(bullet, container, at, true); }, container, at, 0},
        // (3, 4) is (-2, -1) from Idle; those local values now count from Container at (10, 0).
        {"parent and position keeping local",
         [&] { return manager->SpawnObject(bullet, container, at, false); },
         container,
         {8, -1, 0},
         0},
    };
    for (const Row& row : rows) {
        // The row before moved and turned the clone, so the waiting pose is set afresh. It counts
        // from Idle because the release at the end of each round puts the clone back there.
        clone->transform().SetLocalPosition(Vec3{1, 1, 0});
        clone->transform().SetLocalRotation(45);
        GameObject* spawned = row.spawn();
        // Stops at the first row that gets another clone, since the pose was set on this one and
        // the remaining checks would mean nothing.
        ASSERT_EQ(spawned, clone) << row.name;
        EXPECT_TRUE(spawned->activeInHierarchy()) << row.name;
        EXPECT_EQ(spawned->parent(), row.parent) << row.name;
        ExpectNear(spawned->transform().position(), row.world, row.name);
        EXPECT_NEAR(spawned->transform().rotation(), row.rotation, 1e-3f) << row.name;
        manager->ReleaseObject(*spawned);
    }
}

TEST_F(PoolManagerTest, TypedFormsGiveTheRequestedComponentOrNone) {
    EXPECT_NE(manager->SpawnObject<PoolProbe>(bullet), nullptr);
    EXPECT_NE(manager->SpawnObject<PoolProbe>(bullet, container, Vec3{1, 1, 0}, true), nullptr);
    // The plain template lists no components, so the lookup on its clone finds nothing.
    EXPECT_EQ(manager->SpawnObject<PoolProbe>(plain, Vec3{1, 1, 0}, Vec3{}), nullptr);
    // The clone without the component is still handed out.
    EXPECT_EQ(PoolOf(plain).CountUsedItems(), 1);
}

TEST_F(PoolManagerTest, StatusIsPrintedOnceForAFrameOfChanges) {
    manager->logStatus = true;
    engine::log::Capture log;
    GameObject* a = manager->SpawnObject(bullet);
    manager->SpawnObject(bullet);
    manager->ReleaseObject(*a);
    manager->SpawnObject(plain);
    // The changes above print nothing by themselves; they are gathered and reported once a frame.
    // The second step has no new changes and so adds no lines.
    runtime.Step(0.02f);
    runtime.Step(0.02f);

    // Three changes to the bullet pool give one line with the final state: two clones made, one of
    // them returned. Each changed pool has its own line.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Object Pool for Prefab: Bullet In Use: 1 Total 2",
                               "Object Pool for Prefab: Plain In Use: 1 Total 1",
                           }));

    manager->logStatus = false;
    manager->SpawnObject(bullet);
    runtime.Step(0.02f);
    EXPECT_EQ(log.Lines().size(), 2u) << "status printing is off unless asked for";
}

TEST_F(PoolManagerTest, ACloneDestroyedInsteadOfReleasedLeavesItsPool) {
    GameObject* out = manager->SpawnObject(bullet);
    GameObject* waiting = manager->SpawnObject(bullet);
    manager->ReleaseObject(*waiting);
    // One doomed clone is in use and the other idle. The idle one matters for the next spawn, as
    // its slot would otherwise be the free one to take.
    out->Destroy();
    waiting->Destroy();

    // Still there until the frame ends, but doomed: a spawn now must not hand it out.
    GameObject* fresh = manager->SpawnObject(bullet);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, out);
    ASSERT_NE(fresh, waiting);
    runtime.Step(0.02f);

    // Both doomed clones gave up their slots during the step, which leaves only the fresh one.
    ASSERT_EQ(PoolOf(bullet).Count(), 1);
    EXPECT_EQ(PoolOf(bullet).CountUsedItems(), 1);
    EXPECT_EQ(PoolOf(bullet).Slots().front().Item, fresh);
    manager->ReleaseObject(*fresh);
    EXPECT_EQ(manager->SpawnObject(bullet), fresh) << "the pool goes on with what is left";

    // Destroyed with the object it waits under; later clones wait at the scene's roots.
    manager->ReleaseObject(*fresh);
    // Destroying Idle takes the waiting clone with it, since that is its child. The pool itself
    // stays known with no slots and grows again at the next spawn.
    idle->Destroy();
    runtime.Step(0.02f);
    ASSERT_EQ(PoolOf(bullet).Count(), 0);
    GameObject* another = manager->SpawnObject(bullet);
    ASSERT_NE(another, nullptr);
    EXPECT_TRUE(another->activeInHierarchy());
    manager->ReleaseObject(*another);
    EXPECT_EQ(another->parent(), nullptr);
}

TEST_F(PoolManagerTest, ATemplateThatCannotBeClonedGivesNothing) {
    engine::log::Capture log;
    const engine::content::TemplateRef missing{"Templates/Missing"};
    WriteAsset("Templates/Broken", "{ not json");
    const engine::content::TemplateRef broken{"Templates/Broken"};

    EXPECT_EQ(manager->SpawnObject(missing), nullptr);
    EXPECT_EQ(manager->SpawnObject(broken), nullptr);
    EXPECT_EQ(manager->SpawnObject(engine::content::TemplateRef{}), nullptr);
    manager->WarmPool(missing, 2);

    // The manager is asked directly because the fixture's PoolOf would record a failure on null. A
    // template that fails leaves no empty pool behind.
    EXPECT_EQ(manager->PoolOf(missing), nullptr);
    EXPECT_EQ(manager->PoolOf(broken), nullptr);
    // Three spawns and one warming give one error each. The check has to stop the test on a
    // mismatch, because the first text is read by index below.
    ASSERT_EQ(log.Lines().size(), 4u);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_NE(log.Texts()[0].find("Templates/Missing"), std::string::npos);
}

}  // namespace
}  // namespace pooling_test

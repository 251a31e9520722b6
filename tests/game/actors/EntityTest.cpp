// The actor base: damage and death, velocity, mirroring and turning the art, the animator
// relay, the skeletal animator's tracks, the contact relay of child areas and the idle breath.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ActorWorld.h"
#include "VornFramework/Managers/Gameplay/DedicatedColliderArea.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "VornFramework/Managers/Gameplay/EntityDeathSkeletonAnimator.h"
#include "VornFramework/Managers/Gameplay/EntitySkeletonAnimator.h"
#include "VornFramework/Managers/Gameplay/ObjectIdleScaleAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "support/RowName.h"

namespace actors_test {
namespace {

using VornFramework::Managers::Gameplay::AnimationTriggerType;
using VornFramework::Managers::Gameplay::DedicatedColliderArea;
using VornFramework::Managers::Gameplay::Entity;
using VornFramework::Managers::Gameplay::EntityAnimator;
using VornFramework::Managers::Gameplay::EntitySkeletonAnimator;

/// An actor that counts its deaths and the triggers it is told of.
class ProbeEntity : public Entity {
public:
    // Counts instead of running the base class's death, so the actor stays in the scene and can go
    // down again. The AgainWhenDown row depends on that.
    int deaths = 0;
    std::vector<AnimationTriggerType> triggers;
    void Die() override { ++deaths; }
    void OnAnimationTrigger(AnimationTriggerType type) override { triggers.push_back(type); }
};

/// An animator whose triggers the test fires.
class ProbeAnimator : public EntityAnimator {
public:
    // Raises a trigger by hand, with no animation playing, through the same base method that
    // passes it to whoever listens.
    void Fire(AnimationTriggerType type) { TriggerAnimationEvent(type); }
};

class EntityWorld : public ActorWorld {
protected:
    // The registration has to come before a Load, because the scene texts name these two types by
    // the strings given here.
    EntityWorld() {
        registry.Register<ProbeEntity, Entity>("ProbeEntity");
        registry.Register<ProbeAnimator, EntityAnimator>("ProbeAnimator");
    }
};

// ---- damage --------------------------------------------------------------------------------

struct DamageRow {
    const char* name;
    int health;
    // Dealt in this order, one Damage call per entry. A negative entry raises the health.
    std::vector<int> hits;
    int healthAfter;
    int deaths;
};

class EntityDamage : public EntityWorld, public ::testing::WithParamInterface<DamageRow> {};

// Damage subtracts first and then looks at the result, and Die follows whenever that result is
// zero or less. There is no memory of an earlier death: with health 3 and hits 3 and 1 the health
// goes 3, 0, -1 and Die runs twice.
TEST_P(EntityDamage, DiesEachTimeHealthEndsAtOrBelowZero) {
    const DamageRow& row = GetParam();
    Load(R"([{"name": "Actor", "components": [{"type": "ProbeEntity", "entityType": "Static",
              "entityStatistics": {"health": )" +
         std::to_string(row.health) + R"(, "damage": 1}}]}])");
    auto* actor = Get<ProbeEntity>("Actor");
    for (int hit : row.hits) actor->Damage(hit);
    EXPECT_EQ(actor->entityStatistics.health, row.healthAfter);
    EXPECT_EQ(actor->deaths, row.deaths);
}

// The first two rows sit on both sides of the border: 3 - 3 = 0 dies, 3 - 2 = 1 lives.
// NegativeHeals shows there is no upper limit at the starting health (3 + 2 = 5), and FarBelowZero
// that the health is not clamped at zero (1 - 100 = -99) and that one large hit is one death.
INSTANTIATE_TEST_SUITE_P(Rows, EntityDamage,
                         ::testing::Values(DamageRow{"ExactlyToZero", 3, {3}, 0, 1},
                                           DamageRow{"LessThanHealth", 3, {2}, 1, 0},
                                           DamageRow{"AgainWhenDown", 3, {3, 1}, -1, 2},
                                           DamageRow{"NegativeHeals", 3, {-2}, 5, 0},
                                           DamageRow{"FarBelowZero", 1, {100}, -99, 1}),
                         test::RowName{});

// ---- velocity ------------------------------------------------------------------------------

TEST_F(EntityWorld, SetVelocityMovesAMovingBodyAndLeavesAStaticOneStill) {
    // Three actors get the same call: one with a body that can move, one with a static body and
    // one with none. Runner has no gravity, so the velocity alone decides where it ends: half a
    // second at (1, 2) from the origin gives (0.5, 1).
    Load(R"([
      {"name": "Runner", "components": [
         {"type": "Rigidbody", "gravityScale": 0},
         {"type": "CircleCollider", "radius": 0.2},
         {"type": "ProbeEntity", "entityType": "SpriteMove", "rigidbody2D": "Runner"}]},
      {"name": "Post", "transform": {"position": [5, 0, 0]}, "components": [
         {"type": "Rigidbody", "bodyType": "Static"},
         {"type": "CircleCollider", "radius": 0.2},
         {"type": "ProbeEntity", "entityType": "Static", "rigidbody2D": "Post"}]},
      {"name": "Bodiless", "components": [{"type": "ProbeEntity", "entityType": "Static"}]}])");
    Get<ProbeEntity>("Runner")->SetVelocity({1, 2});
    Get<ProbeEntity>("Post")->SetVelocity({1, 2});
    Get<ProbeEntity>("Bodiless")->SetVelocity({1, 2});
    Step(0.5);
    engine::Vec3 runner = scene->Find("Runner")->transform().position();
    EXPECT_NEAR(runner.x, 0.5, 1e-3);
    EXPECT_NEAR(runner.y, 1.0, 1e-3);
    // Compared exactly, unlike the runner's position, because a static body must not drift even by
    // a rounding error.
    EXPECT_EQ(scene->Find("Post")->transform().position().x, 5);
    EXPECT_EQ(Logged("no rigid body"), 1u) << "a missing body is told in the log";
}

// ---- the art -------------------------------------------------------------------------------

const char* kArtActors = R"([
  {"name": "Animated", "components": [
     {"type": "ProbeEntity", "entityType": "AnimatedMove", "EntityAnimator": "Animated/Rig"}],
   "children": [{"name": "Rig", "transform": {"scale": [1, 2, 3]},
                 "components": [{"type": "ProbeAnimator"}]},
                {"name": "Picture", "components": [{"type": "SpriteRenderer"}]}]},
  {"name": "Flat", "components": [
     {"type": "ProbeEntity", "entityType": "SpriteMove", "EntitySprite": "Flat/Picture",
      "EntityAnimator": "Flat/Rig"}],
   "children": [{"name": "Rig", "components": [{"type": "ProbeAnimator"}]},
                {"name": "Picture", "transform": {"scale": [1, 2, 3]},
                 "components": [{"type": "SpriteRenderer"}]}]}])";

// Both actors own a Rig and a Picture, so mirroring the wrong child would show. The child expected
// to mirror has the scale [1, 2, 3]; its three different values reveal an axis that was
// overwritten or swapped.
struct MirrorRow {
    const char* name;
    const char* actor;
    const char* art;    // the object that must mirror
    const char* other;  // the object that must not
};

class EntityMirror : public EntityWorld, public ::testing::WithParamInterface<MirrorRow> {};

// The entity type picks the art: the animated actor mirrors the object of its EntityAnimator, the
// sprite actor the object of its EntitySprite. Flat has an animator as well, which must be left
// alone. Passing true makes x -1, passing false brings it back to 1.
TEST_P(EntityMirror, SwitchArtMirrorsTheArtObjectOnly) {
    const MirrorRow& row = GetParam();
    Load(kArtActors);
    auto* actor = Get<ProbeEntity>(row.actor);
    engine::Transform& art = scene->Find(row.art)->transform();
    engine::Transform& other = scene->Find(row.other)->transform();
    actor->SwitchArt(true);
    EXPECT_EQ(art.localScale().x, -1);
    EXPECT_EQ(art.localScale().y, 2) << "y and z stay as they were";
    EXPECT_EQ(art.localScale().z, 3);
    EXPECT_EQ(other.localScale().x, 1);
    actor->SwitchArt(false);
    EXPECT_EQ(art.localScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, EntityMirror,
                         ::testing::Values(MirrorRow{"Animated", "Animated", "Animated/Rig",
                                                     "Animated/Picture"},
                                           MirrorRow{"Sprite", "Flat", "Flat/Picture", "Flat/Rig"}),
                         test::RowName{});

TEST_F(EntityWorld, RotateArtTurnsTheShortWayInAFifthOfASecondAfterStoppingOtherTurns) {
    Load(kArtActors);
    auto* actor = Get<ProbeEntity>("Animated");
    engine::Transform& rig = scene->Find("Animated/Rig")->transform();
    // A turn lasts 0.2 s, so the 0.1 s that follows leaves this one half done when the next
    // begins. If the first turn were not stopped, two turns would write the same rotation.
    actor->RotateArt(170);
    Step(0.1);
    actor->RotateArt(-170);  // from about 85 the short way to -170 passes 180
    Step(0.1);
    // From about 85 the short way climbs 105 degrees to 190, which is the same direction as -170,
    // so midway lies near 137. The long way would fall 255 degrees and be near -42 here, outside
    // both ranges accepted below.
    float halfway = rig.rotation();
    EXPECT_TRUE(halfway > 90 || halfway < -170) << halfway;
    // Together with the 0.1 s before it this makes 0.22 s, a little more than the whole turn.
    Step(0.12);
    // The remainder folds whole turns away, so it does not matter whether the engine reports 190
    // or -170: 190 + 170 = 360 and -170 + 170 = 0 both give 0.
    EXPECT_NEAR(std::remainder(rig.rotation() + 170, 360.0f), 0, 0.01);
}

TEST_F(EntityWorld, AnAnimatedEntityHearsItsAnimatorsTriggersUntilItIsDestroyed) {
    Load(kArtActors);
    auto* animated = Get<ProbeEntity>("Animated");
    auto* flat = Get<ProbeEntity>("Flat");
    // Each animator fires a different trigger, so a relay that reached the wrong actor would be
    // seen in the lists. Flat names its animator too, which shows that the entity type decides
    // about the relay and not the mere presence of an animator.
    Get<ProbeAnimator>("Animated/Rig")->Fire(AnimationTriggerType::Attack);
    Get<ProbeAnimator>("Flat/Rig")->Fire(AnimationTriggerType::Death);
    EXPECT_EQ(animated->triggers, std::vector{AnimationTriggerType::Attack});
    EXPECT_TRUE(flat->triggers.empty()) << "a sprite actor relays nothing";
    EXPECT_EQ(Logged("Entity animation error"), 0u);
}

TEST_F(EntityWorld, AnAnimatedEntityWithoutAnimatorSaysSoAndWorksOn) {
    Load(R"([{"name": "Lone", "components": [
                {"type": "ProbeEntity", "entityType": "AnimatedMove",
                 "entityStatistics": {"health": 1, "damage": 0}}]}])");
    // The complaint comes while the scene loads, before any step. It must not stop the actor from
    // being set up: the hit below takes its health from 1 to 0 and it still dies.
    EXPECT_EQ(Logged("Entity animation error: "), 1u);
    auto* lone = Get<ProbeEntity>("Lone");
    lone->Damage(1);
    EXPECT_EQ(lone->deaths, 1);
    scene->Find("Lone")->Destroy();
    // A frame is run after Destroy so that the actor's teardown has happened before the log is
    // counted again.
    Step(0.02);
    EXPECT_EQ(Logged("Entity animation error: "), 2u) << "once more when it goes";
}

// ---- the skeletal animator -----------------------------------------------------------------

class SkeletonAnimatorWorld : public EntityWorld {
protected:
    // The scene is loaded here and not in the tests, so each of them starts with the art made from
    // the template, one frame already played and both pointers set. The actor stands at height 3,
    // away from zero, which gives the depth test a change to observe.
    SkeletonAnimatorWorld() {
        Load(R"([{"name": "Actor", "transform": {"position": [0, 3, 0]},
                  "children": [{"name": "Art", "template": "Templates/Actors/Player"}]}])");
        animator = Get<EntitySkeletonAnimator>("Actor/Art");
        tracks = &Get<engine::anim::SkeletonAnimation>("Actor/Art")->state();
        Step(0.02);
    }
    // A track that holds no entry yields an empty text. A cleared overlay is a different case: its
    // entry is still there and is called "<empty>", which is what the hit tests look for.
    std::string Playing(int track) const {
        const engine::anim::TrackEntry* e = tracks->GetCurrent(track);
        return e ? e->animationName() : "";
    }
    EntitySkeletonAnimator* animator = nullptr;
    engine::anim::AnimationState* tracks = nullptr;
};

// The cases share one animator and run in order, so an action also has to replace what the one
// before it left on track 0. That is why ending the attack is checked right after starting it:
// Attack must give way to Idle. The lambdas capture nothing and so convert to plain function
// pointers.
TEST_F(SkeletonAnimatorWorld, BaseActionsLoopOnTrackZero) {
    struct Case {
        void (*act)(EntitySkeletonAnimator&);
        const char* plays;
    };
    const Case cases[] = {
        {[](EntitySkeletonAnimator& a) { a.SetIsMoving(true, 1); }, "Walk"},
        {[](EntitySkeletonAnimator& a) { a.SwitchToIdle(); }, "Idle"},
        {[](EntitySkeletonAnimator& a) { a.SetIsAttacking(true); }, "Attack"},
        {[](EntitySkeletonAnimator& a) { a.SetIsAttacking(false); }, "Idle"},
        {[](EntitySkeletonAnimator& a) { a.SetIsCrowdControlled(false); }, "Hit"},
        {[](EntitySkeletonAnimator& a) { a.SwitchToDying(); }, "Death"},
    };
    for (const Case& c : cases) {
        c.act(*animator);
        EXPECT_EQ(Playing(0), c.plays);
        // Playing copes with a missing entry but the next line dereferences it, so the test has to
        // stop here if the track is bare.
        ASSERT_NE(tracks->GetCurrent(0), nullptr);
        EXPECT_TRUE(tracks->GetCurrent(0)->loop) << c.plays;
    }
}

// The speed is written to the time scale of the whole animation state, not to one track entry, so
// it applies to Idle as well as to Walk. A call with false picks Idle and must still store its
// 0.8.
TEST_F(SkeletonAnimatorWorld, StoppingStillSetsTheSpeed) {
    animator->SetIsMoving(false, 0.8f);
    EXPECT_EQ(Playing(0), "Idle");
    EXPECT_FLOAT_EQ(tracks->timeScale, 0.8f);
    animator->SetIsMoving(true, 1.5f);
    EXPECT_EQ(Playing(0), "Walk");
    EXPECT_FLOAT_EQ(tracks->timeScale, 1.5f);
}

TEST_F(SkeletonAnimatorWorld, AHitLiesOverTheBaseOnceAndClearsWhenItCompletes) {
    // Besides starting the walk this sets the speed to 1, so a second of game time is a second of
    // animation. The wait below, measured by the hit's duration, relies on it.
    animator->SetIsMoving(true, 1);
    animator->AnimateTakeDamage();
    EXPECT_EQ(Playing(1), "Hit");
    EXPECT_FALSE(tracks->GetCurrent(1)->loop);
    EXPECT_EQ(tracks->GetCurrent(1)->mixBlend, engine::anim::MixBlend::Replace);
    // The tenth of a second beyond the duration lets the hit complete and the clearing that
    // follows take effect.
    Step(tracks->GetCurrent(1)->animation().duration + 0.1);
    EXPECT_EQ(Playing(1), "<empty>") << "the overlay ends";
    EXPECT_EQ(Playing(0), "Walk");
}

TEST_F(SkeletonAnimatorWorld, ACompletedDeathChangesNothing) {
    animator->SwitchToDying();
    animator->AnimateTakeDamage();
    const engine::anim::TrackEntry* death = tracks->GetCurrent(0);
    // The death loops; each pass completes, and nothing is cleared for it. The hit laid over
    // it is shorter and goes, as hits do.
    Step(death->animation().duration * 2 + 0.05);
    // The pointers are compared, not the names: a death that had been started again would have the
    // same name but be another entry.
    EXPECT_EQ(tracks->GetCurrent(0), death);
    EXPECT_EQ(Playing(1), "<empty>");
}

TEST_F(SkeletonAnimatorWorld, TheArtKeepsItsOffsetAndTakesItsDepthFromItsHeight) {
    engine::Transform& actor = scene->Find("Actor")->transform();
    engine::Transform& art = scene->Find("Actor/Art")->transform();
    actor.SetPosition(engine::Vec3{2, -4, 0});
    // The depth is brought up to date as frames run, so the move needs a step before it shows. The
    // actor went from height 3 to -4 and the art's local z must follow to -4, while its local x
    // and y stay 0.
    Step(0.02);
    EXPECT_EQ(art.localPosition().x, 0);
    EXPECT_EQ(art.localPosition().y, 0);
    EXPECT_FLOAT_EQ(art.localPosition().z, -4);
}

// Unlike SwitchToDying of the other animator, which loops its death, this component plays the
// named animation with no loop. It sits on an object of its own and finds the art through its
// skeletonAnimation field.
TEST_F(EntityWorld, TheDeathAnimatorPlaysTheDeathOnceOnTrackZero) {
    Load(R"([{"name": "Art", "template": "Templates/Actors/Player"},
             {"name": "Death", "components": [{"type": "EntityDeathSkeletonAnimator",
                "skeletonAnimation": "Art", "deathAnimationName": "Death"}]}])");
    Get<VornFramework::Managers::Gameplay::EntityDeathSkeletonAnimator>("Death")->AnimateDeath();
    const engine::anim::TrackEntry* e =
        Get<engine::anim::SkeletonAnimation>("Art")->state().GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "Death");
    EXPECT_FALSE(e->loop);
}

// ---- child areas ---------------------------------------------------------------------------

TEST_F(EntityWorld, AChildAreaPassesItsOwnContactsOn) {
    // The probe spans 0.75 to 0.85 on the x axis: inside the area's radius of 1, well outside the
    // body's 0.2. Body and HitArea are siblings under one rigid body, and nothing about Body is
    // expected in the list.
    Load(R"([
      {"name": "Actor", "components": [{"type": "Rigidbody", "gravityScale": 0}],
       "children": [
         {"name": "Body", "components": [{"type": "CircleCollider", "radius": 0.2}]},
         {"name": "HitArea", "components": [
            {"type": "CircleCollider", "radius": 1, "isTrigger": true},
            {"type": "DedicatedColliderArea"}]}]},
      {"name": "Probe", "transform": {"position": [0.8, 0, 0]},
       "components": [{"type": "BoxCollider", "size": [0.1, 0.1], "isTrigger": true}]}])");
    auto* area = Get<DedicatedColliderArea>("Actor/HitArea");
    std::vector<std::string> heard;
    area->OnTriggerEnter.Add(
        [&](engine::Collider& c) { heard.push_back("enter " + c.gameObject().name()); });
    area->OnTriggerExit.Add(
        [&](engine::Collider& c) { heard.push_back("exit " + c.gameObject().name()); });
    area->OnCollisionEnter.Add([&](engine::Collider&) { heard.push_back("collision"); });
    Step(0.04);
    EXPECT_EQ(heard, std::vector<std::string>{"enter Probe"}) << "the body's own contacts stay out";
    // The exit is checked with no step in between, so deactivating the probe has to report the end
    // of the contact at once.
    scene->Find("Probe")->SetActive(false);
    EXPECT_EQ(heard.back(), "exit Probe");
}

// ---- the idle breath -----------------------------------------------------------------------

TEST_F(EntityWorld, TheIdleBreathSwellsAndReturnsForEverUntilDisabled) {
    // The peak is the starting scale times 1.5, so [2, 2, 1] becomes [3, 3, 1.5]. Half a second
    // goes up and half a second back, one breath a second.
    Load(R"([{"name": "Sign", "transform": {"scale": [2, 2, 1]}, "components": [
               {"type": "ObjectIdleScaleAnimation", "duration": 0.5, "scaleMultiplier": 1.5}]}])");
    engine::Transform& sign = scene->Find("Sign")->transform();
    Step(0.52);
    EXPECT_NEAR(sign.localScale().x, 3, 0.05);
    EXPECT_NEAR(sign.localScale().z, 1.5, 0.05) << "every axis is multiplied";
    Step(0.5);
    EXPECT_NEAR(sign.localScale().x, 2, 0.05);
    // This brings the time to 3.27 s, in the middle of a swing. The scale is therefore away from 2
    // when the object is disabled, and the exact check further down proves that it was put back.
    Step(2.25);
    EXPECT_TRUE(engine::tween::IsTweening(sign)) << "it loops without end";
    scene->Find("Sign")->SetActive(false);
    EXPECT_FALSE(engine::tween::IsTweening(sign)) << "the loop goes with the component";
    scene->Find("Sign")->SetActive(true);
    EXPECT_EQ(sign.localScale().x, 2) << "enabled again, it breathes from where it began";
    // Half a second after enabling, the scale is at its peak again, so the breath started over
    // instead of resuming where it was cut off.
    Step(0.5);
    EXPECT_NEAR(sign.localScale().x, 3, 0.05);
}

}  // namespace
}  // namespace actors_test

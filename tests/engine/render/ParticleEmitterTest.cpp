/*
 * Checks when particles are born, how they move and fade, and when they die. Most tests drive the
 * emitter by hand with Simulate, which gives exact control of elapsed time, and count the living
 * particles after each step. The last one goes through the runtime's own steps, to cover starting
 * on activation and destroying the object at the end.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using namespace engine;
using namespace engine::render;

namespace {

struct EmitterRig {
    Runtime runtime{3};
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateObject("Sparks");
    // Initialised through Make, which uses `object`, so it must be declared after it.
    ParticleEmitter& emitter = Make();

    ParticleEmitter& Make() {
        auto& e = object.AddComponent<ParticleEmitter>();
        return e;
    }
};

}  // namespace

// Effects draw from a source of their own: a burst of sparks leaves what the gameplay draws
// next for a given seed as it was.
TEST(ParticleEmitter, ABurstLeavesTheGameplayDrawsAsTheyWere) {
    EmitterRig quiet, sparkling;
    // With no steady emission, the count comes from the burst alone.
    sparkling.emitter.rateOverTime = 0;
    sparkling.emitter.bursts = {{0, 40}};
    sparkling.emitter.Play();
    sparkling.emitter.Simulate(0.1f);
    ASSERT_EQ(sparkling.emitter.particleCount(), 40);
    // Both runtimes have the same seed, so the draws match only if the 40 particles took nothing
    // from the gameplay source.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(quiet.runtime.random().Range(0, 1000000),
                  sparkling.runtime.random().Range(0, 1000000));
}

TEST(ParticleEmitter, BurstsFireOncePerCycleAndParticlesDieOfAge) {
    EmitterRig r;
    auto& e = r.emitter;
    e.rateOverTime = 0;
    e.loop = false;
    e.duration = 1;
    e.bursts = {{0, 12}, {0.5f, 5}};
    e.lifetime = {0.3f, 0.3f};
    e.Play();
    e.Simulate(0.1f);
    EXPECT_EQ(e.particleCount(), 12);
    e.Simulate(0.25f);
    EXPECT_EQ(e.particleCount(), 0);  // 0.35 s old
    e.Simulate(0.2f);                 // passes 0.5
    EXPECT_EQ(e.particleCount(), 5);
    // The clock reaches 1.55 s, past the duration of 1, and the five particles have outlived their
    // 0.3 s, so nothing is playing or alive.
    e.Simulate(1.0f);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, LoopingRepeatsBurstsAndEmitsAtItsRate) {
    EmitterRig r;
    auto& e = r.emitter;
    e.loop = true;
    e.duration = 0.5f;
    e.rateOverTime = 20;
    e.bursts = {{0, 3}};
    // Longer than the simulated time, so no particle dies and the counts show births alone.
    e.lifetime = {10, 10};
    e.maxParticles = 1000;
    e.Play();
    for (int i = 0; i < 4; ++i) e.Simulate(0.25f);  // one second: two cycles
    EXPECT_EQ(e.particleCount(), 2 * 3 + 20);
    // Small steps add up to the same rate.
    e.Clear();
    e.bursts.clear();
    e.Play();
    for (int i = 0; i < 200; ++i) e.Simulate(0.01f);
    // 200 steps of 0.01 s are 2 s, at 20 a second 40 particles. The margin of one allows for
    // rounding in the summed steps.
    EXPECT_NEAR(e.particleCount(), 40, 1);
    e.bursts = {{0, 3}};
    // A long step still fires every cycle's burst.
    e.Clear();
    e.rateOverTime = 0;
    e.Play();
    // Cycles of 0.5 s begin at 0, 0.5, 1 and 1.5, so this single step passes four bursts.
    e.Simulate(1.6f);
    EXPECT_EQ(e.particleCount(), 4 * 3);
}

TEST(ParticleEmitter, ParticlesMoveFadeAndRespectTheCap) {
    EmitterRig r;
    auto& e = r.emitter;
    r.object.transform().SetPosition(Vec3{2, 3, 0});
    e.rateOverTime = 0;
    e.speed = {4, 4};
    e.direction = 0;
    e.spread = 0;
    e.lifetime = {2, 2};
    e.startColor = Color(1, 0.5f, 0, 1);
    e.endColor = Color(1, 0.5f, 0, 0);
    e.maxParticles = 5;
    // Emits at once, without Play; the three particles beyond the cap are dropped.
    e.Emit(8);
    ASSERT_EQ(e.particleCount(), 5);
    e.Simulate(0.5f);
    const Particle& p = e.particles().front();
    // 2 + 4 * 0.5 = 4, as direction 0 points along positive x.
    EXPECT_NEAR(p.position.x, 4, 1e-4);  // two units right of the emitter
    EXPECT_NEAR(p.position.y, 3, 1e-4);
    // At 0.5 s of a 2 s life a quarter has passed, so alpha has gone from 1 to 0.75.
    EXPECT_NEAR(e.ColorAt(p.age / p.lifetime).a, 0.75f, 1e-4);
    e.gravity = 10;
    e.Simulate(0.1f);
    EXPECT_LT(e.particles().front().position.y, 3);
}

TEST(ParticleEmitter, PlaysWhenEnabledAndCanDestroyItselfWhenDone) {
    EmitterRig r;
    auto& o = r.scene.CreateObject("Puff");
    // Inactive while it is set up, so that playing starts only once the fields hold their final
    // values.
    o.SetActive(false);
    auto& e = o.AddComponent<ParticleEmitter>();
    e.loop = false;
    e.duration = 0.1f;
    e.rateOverTime = 0;
    e.bursts = {{0, 4}};
    e.lifetime = {0.1f, 0.1f};
    e.destroyWhenDone = true;
    EXPECT_FALSE(e.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(e.isPlaying());
    r.runtime.Step(0.05f);
    EXPECT_EQ(e.particleCount(), 4);
    // This record outlives the object and has its pointer cleared on destruction, so it can be
    // read where `o` no longer can.
    auto life = o.Life();
    for (int i = 0; i < 10; ++i) r.runtime.Step(0.05f);
    EXPECT_EQ(life->object, nullptr);
}

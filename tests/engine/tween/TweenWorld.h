#pragma once
// A runtime with a tween manager and a scene, stepped in whole frames.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace test {

struct TweenWorld : ::testing::Test {
    engine::Runtime runtime{7};
    engine::Scene& scene = runtime.CreateScene("Test");
    engine::tween::TweenManager& tweens = engine::tween::TweenManager::Install(runtime);

    /// Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.02f) {
        long frames = std::lround(seconds / dt);
        for (long i = 0; i < frames; ++i) runtime.Step(dt);
    }
};

}  // namespace test

#pragma once
// A runtime with a tween manager and a scene, stepped in whole frames.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/tween/TweenManager.h"

namespace test {

struct TweenWorld : ::testing::Test {
    engine::host::FrameHost host{{.systems = engine::host::Systems::Tweens, .seed = 7}};
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Test");
    engine::tween::TweenManager& tweens = host.tweens();

    /// Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.02f) {
        long frames = std::lround(seconds / dt);
        for (long i = 0; i < frames; ++i) runtime.Step(dt);
    }
};

}  // namespace test

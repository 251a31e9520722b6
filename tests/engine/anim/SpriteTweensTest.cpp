// The sprite tweens live with the tween engine but need the renderer, which this program
// links.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/tween/SpriteTweens.h"

namespace tw = engine::tween;

namespace {

TEST(SpriteTweens, FadeAndColourAreKilledByTheirRendererAndEndWithIt) {
    engine::host::FrameHost host({.systems = engine::host::Systems::Tweens});
    engine::Runtime& runtime = host.runtime();
    auto& tweens = host.tweens();
    engine::GameObject& object = runtime.CreateScene("Test").CreateObject("lock");
    auto& sprite = object.AddComponent<engine::render::SpriteRenderer>();
    tw::Fade(sprite, 0, 0.4f).SetEase(tw::Ease::Linear);
    // Ten steps of 0.02 s make 0.2 s, half of the 0.4 s fade, so the linear ease has brought alpha
    // from 1 down to 0.5.
    for (int i = 0; i < 10; ++i) runtime.Step(0.02f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-3f);
    // The result counts the tweens ended: the fade still had 0.2 s to run, and it is found through
    // the renderer alone.
    EXPECT_EQ(tw::Kill(sprite), 1);
    tw::ColorTo(sprite, engine::Color{1, 0, 0, 1}, 0.2f);
    for (int i = 0; i < 10; ++i) runtime.Step(0.02f);
    EXPECT_EQ(sprite.color, (engine::Color{1, 0, 0, 1}));

    // A fade of 1 s can't finish in the two steps below, so a count of 0 must come from the
    // destroyed object.
    tw::Fade(sprite, 1, 1);
    object.Destroy();
    runtime.Step(0.02f);
    runtime.Step(0.02f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace

// The joystick of the shipped gameplay scene, on the desktop window's size: it is there and
// switched on, the session can reach its switch through the scene's scope, and a drag low on
// the screen steers as the finger goes.
#include <gmock/gmock.h>

#include "JoystickWorld.h"
#include "engine/render/Renderer.h"

namespace joystick_test {
namespace {

using engine::Vec2;

class GameplayDemoJoystick : public JoystickWorld {
protected:
    GameplayDemoJoystick() : JoystickWorld(540, 960) {}
};

TEST_F(GameplayDemoJoystick, ADragOnThePlayFieldSteersTheWayTheFingerGoes) {
    LoadDemo();
    auto* scope = host.scenes().ScopeOf(*scene);
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(&scope->Resolve<VirtualJoystickController>(), controller);
    ASSERT_TRUE(joystick->IsActiveAndEnabled());
    // Invisible until touched.
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 0.f);

    const float radius = 0.35f * background->rect().width;
    const Vec2 touch{400, 700};
    Down(touch);
    Move(touch + Vec2{radius * 0.6f, radius * 0.8f});
    Step(0.6);
    EXPECT_NEAR(joystick->HandleOutput().x, 0.6f, 1e-3f);
    EXPECT_NEAR(joystick->HandleOutput().y, 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 1.f);
    Up(touch + Vec2{radius * 0.6f, radius * 0.8f});
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 4u);
    EXPECT_TRUE(signals[0].isInteract);
    EXPECT_EQ(signals[2].direction, Vec2(0, 0));
    EXPECT_FALSE(signals[3].isInteract);
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

class DrawnGameplayDemoJoystick : public JoystickWorld {
protected:
    DrawnGameplayDemoJoystick() : JoystickWorld(540, 960, engine::host::Systems::Renderer) {}
};

TEST_F(DrawnGameplayDemoJoystick, TheHandleShowsUnderAHeldFingerAndIsGoneAfterIt) {
    engine::render::Renderer& renderer = host.renderer();
    LoadDemo();
    // Canvas (400, 700) is window pixel (200, 610) on this half-size window.
    auto pixel = [&] {
        renderer.DrawFrame(runtime);
        return renderer.ReadPixel(200, 610);
    };
    auto whitish = [](engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
    engine::Color before = pixel();
    EXPECT_FALSE(whitish(before));
    Down({400, 700});
    Step(0.6);
    EXPECT_TRUE(whitish(pixel()));
    Up({400, 700});
    Step(0.6);
    engine::Color after = pixel();
    EXPECT_NEAR(after.r, before.r, 0.02f);
    EXPECT_NEAR(after.g, before.g, 0.02f);
    EXPECT_NEAR(after.b, before.b, 0.02f);
}

}  // namespace
}  // namespace joystick_test

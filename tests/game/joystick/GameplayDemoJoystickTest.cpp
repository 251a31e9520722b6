// The joystick of the shipped gameplay scene, on the desktop window's size: it is there and
// switched on, the session can reach its switch through the scene's scope, a drag low on
// the screen steers as the finger goes, and the buttons standing in the world under its
// area still take their presses.
#include <gmock/gmock.h>

#include "JoystickWorld.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "support/RowName.h"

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

TEST_F(GameplayDemoJoystick, ATapOnATapToKillZombieKillsItAndLeavesTheJoystickAlone) {
    using VornFramework::Managers::Gameplay::EnemyStateType;
    LoadDemo();
    // Once the intro has handed the view to the player's shot, where the zombie stands.
    Step(3.6);
    TakeHeard();
    auto* enemies =
        scene->Find("Enemies")->GetComponent<VornFramework::Managers::Gameplay::EnemiesManager>();
    ASSERT_NE(enemies, nullptr);
    auto* zombie = enemies->SpawnEnemy({1.5f, 3, 0}, {"Templates/Enemies/TapZombie"}, false, false);
    ASSERT_NE(zombie, nullptr);
    Step(2 * kFrame);
    const auto* camera = engine::render::Camera::Main(runtime);
    ASSERT_NE(camera, nullptr);
    // On its body, half a unit over its feet.
    engine::Vec3 body =
        camera->WorldToScreenPoint(zombie->transform().position() + engine::Vec3{0, 0.5f, 0});
    events.PointerDown(body.x, 960 - body.y);
    events.PointerUp(body.x, 960 - body.y);
    Step(kFrame);
    EXPECT_TRUE(zombie->IsInState(EnemyStateType::Death));
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_TRUE(TakeHeard().empty());
}

class GameplayDemoWorldButton : public JoystickWorld,
                                public ::testing::WithParamInterface<const char*> {
protected:
    GameplayDemoWorldButton() : JoystickWorld(540, 960) {}
};

TEST_P(GameplayDemoWorldButton, APressOnItClicksItAndLeavesTheJoystickAlone) {
    LoadDemo();
    engine::GameObject* object = scene->Find(GetParam());
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const auto* camera = engine::render::Camera::Main(runtime);
    ASSERT_NE(camera, nullptr);
    engine::Vec3 centre = camera->WorldToScreenPoint(
        object->GetComponent<engine::ui::RectTransform>()->worldPosition());
    // Screen points count from the lower-left, window pixels from the top-left.
    events.PointerDown(centre.x, 960 - centre.y);
    events.PointerUp(centre.x, 960 - centre.y);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_TRUE(TakeHeard().empty());
}

INSTANTIATE_TEST_SUITE_P(GameplayDemoJoystick, GameplayDemoWorldButton,
                         ::testing::Values("WallManager/Repair", "WallLevelUp/Button",
                                           "GasStationLevelUp/Button", "RoadButton/Button"),
                         ::test::RowName{});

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

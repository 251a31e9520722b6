// The screen shake: both noise gains from full strength down to 0 over the cool-off in game
// time, a second shake starting again from the top, cancelling, and the gameplay scene's own
// camera and settings.
#include <gtest/gtest.h>

#include <memory>

#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivScreenShakeModule.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivSettings.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Camera.h"
#include "tests/game/economy/EconomyWorld.h"

namespace screens_test {
namespace {

using VornFramework::Managers::Gameplay::ReroruVararivScreenShakeModule;
using VornFramework::Managers::Gameplay::ScreenShakeSettings;

class ScreenShake : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;
    engine::host::FrameHost host{{.systems = engine::host::Systems::Tweens, .seed = 3}};
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Shake");
    engine::GameObject& cameraObject = [this]() -> engine::GameObject& {
        engine::GameObject& o = scene.CreateObject("Camera");
        o.AddComponent<engine::render::Camera>();
        return o;
    }();
    engine::anim::VirtualCamera& shot = [this]() -> engine::anim::VirtualCamera& {
        auto& v = scene.CreateObject("Shot").AddComponent<engine::anim::VirtualCamera>();
        v.camera = cameraObject.GetComponent<engine::render::Camera>();
        return v;
    }();
    engine::anim::CameraNoise& noise = shot.noise;
    std::unique_ptr<ReroruVararivScreenShakeModule> module =
        std::make_unique<ReroruVararivScreenShakeModule>(ScreenShakeSettings{}, shot,
                                                         &runtime.random());

    void Run(double seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
    }
    void ExpectGains(float gain) const {
        EXPECT_NEAR(noise.amplitudeGain, gain, 1e-4f);
        EXPECT_NEAR(noise.frequencyGain, gain, 1e-4f);
    }
};

TEST_F(ScreenShake, FallsFromFullStrengthToNothingOverTheCoolOffInGameTime) {
    module->ShakeScreen();
    ExpectGains(2.5f);
    Run(0.2);
    EXPECT_LT(noise.amplitudeGain, 2.5f);
    EXPECT_GT(noise.amplitudeGain, 0.1f);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, noise.frequencyGain);
    // Paused, the shake stands where it is.
    float held = noise.amplitudeGain;
    runtime.SetTimeScale(0);
    Run(1.0);
    ExpectGains(held);
    runtime.SetTimeScale(1);
    Run(0.3);
    ExpectGains(0);
    EXPECT_FALSE(module->shakeTween().IsActive());
}

TEST_F(ScreenShake, ASecondShakeStartsAgainFromFullStrength) {
    module->ShakeScreen();
    Run(0.2);
    module->ShakeScreen();
    ExpectGains(2.5f);
    // The first shake is gone: its end, 0.3 s on, does not bring the second to 0.
    Run(0.3);
    EXPECT_GT(noise.amplitudeGain, 0.1f);
    Run(0.2);
    ExpectGains(0);
}

TEST_F(ScreenShake, CancellingSetsTheGainsToNothingOnceAShakeWasEverStarted) {
    noise.amplitudeGain = 0.4f;
    noise.frequencyGain = 0.7f;
    module->CancelShakeScreen();
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 0.4f);
    EXPECT_FLOAT_EQ(noise.frequencyGain, 0.7f);

    module->ShakeScreen();
    Run(0.1);
    module->CancelShakeScreen();
    ExpectGains(0);
    Run(0.5);  // the stopped shake moves nothing any more
    ExpectGains(0);

    // After a shake has run out, a cancel sets the gains to 0 again.
    noise.amplitudeGain = noise.frequencyGain = 1;
    module->CancelShakeScreen();
    ExpectGains(0);
}

TEST_F(ScreenShake, AModuleOutlivedByItsCameraOrOutlivingItDoesNothingHarmful) {
    module->ShakeScreen();
    Run(0.1);
    module.reset();  // the running shake goes with it
    Run(0.5);
    EXPECT_GT(noise.amplitudeGain, 0.1f);

    auto orphan = std::make_unique<ReroruVararivScreenShakeModule>(ScreenShakeSettings{}, shot);
    shot.gameObject().Destroy();
    Run(kFrame);
    orphan->ShakeScreen();
    orphan->CancelShakeScreen();
    Run(0.1);
}

class GameplaySceneCamera : public economy_test::EconomyWorld {};

TEST_F(GameplaySceneCamera, TheSceneGivesItsCameraItsShotAndItsShakeSettings) {
    scene = &loader->LoadScene("Gameplay-Demo", &outer);
    Step(kFrame);
    engine::di::Container& scope = *loader->ScopeOf(*scene);
    auto& cameras = scope.Resolve<VornFramework::Managers::Gameplay::GameplayCameraManager>();
    ASSERT_NE(cameras.MainCamera(), nullptr);
    ASSERT_NE(cameras.VirtualCamera(), nullptr);
    EXPECT_EQ(cameras.MainCamera()->gameObject().name(), "Main Camera");
    EXPECT_EQ(cameras.VirtualCamera()->TargetCamera(), cameras.MainCamera());
    auto& shake = scope.Resolve<VornFramework::Managers::Gameplay::ReroruVararivSettings>();
    EXPECT_FLOAT_EQ(shake.ScreenShake.ShakeStrength, 2.5f);
    EXPECT_FLOAT_EQ(shake.ScreenShake.ShakeCoolOff, 0.5f);

    // Once the intro has handed the view to the scene's shot, a shake through that shot moves
    // the camera off its place, and back once over.
    Step(3.6);
    engine::Vec3 rest = cameras.MainCamera()->transform().position();
    ReroruVararivScreenShakeModule module(shake.ScreenShake, *cameras.VirtualCamera(),
                                          &runtime.random());
    module.ShakeScreen();
    Step(0.1);
    EXPECT_GT((cameras.MainCamera()->transform().position() - rest).Length(), 1e-3f);
    Step(0.5);
    EXPECT_LT((cameras.MainCamera()->transform().position() - rest).Length(), 1e-3f);
}

}  // namespace
}  // namespace screens_test

// Tweens of interface elements and audio sources, through the typed helpers.
#include <gtest/gtest.h>

#include "TweenWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/BuildInfo.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

struct ElementTweens : test::TweenWorld {};

// Four tweens of equal length share one panel, but only the group's fade ignores the time scale,
// so stopping game time separates them.
TEST_F(ElementTweens, InterfaceValuesReachTheirTargetsAndStopWithTheirElement) {
    GameObject& panel = scene.CreateObject("Panel");
    auto& rect = panel.AddComponent<ui::RectTransform>();
    auto& group = panel.AddComponent<ui::CanvasGroup>();
    auto& image = panel.AddComponent<ui::Image>();
    rect.anchoredPosition = {0, 0};

    tween::AnchorPos(rect, {100, -50}, 0.5f);
    tween::Fade(group, 0.0f, 0.5f).SetUnscaled();
    tween::FillAmount(image, 0.25f, 0.5f);
    tween::Fade(image, 0.5f, 0.5f);
    runtime.SetTimeScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f) << "an unscaled fade runs while the game stands";
    EXPECT_EQ(rect.anchoredPosition, (Vec2{0, 0})) << "a game-time tween stands at time scale 0";
    runtime.SetTimeScale(1);
    // The two runs add up to 0.52 s, slightly past the 0.5 s length: the first stops midway and
    // the second surely reaches the end despite rounding in the steps.
    Run(0.26f);
    EXPECT_GT(rect.anchoredPosition.x, 0.0f);
    EXPECT_LT(rect.anchoredPosition.x, 100.0f);
    Run(0.26f);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{100, -50}));
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);

    tween::AnchorPosX(rect, 0, 1.0f);
    Run(0.1f);
    // Kill takes the tweened component and returns how many tweens it ended.
    EXPECT_GT(tween::Kill(rect), 0);
    float x = rect.anchoredPosition.x;
    Run(1.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, x) << "a killed tween stays where it was";

    tween::AnchorPosY(rect, 400, 1.0f);
    panel.Destroy();
    Run(0.2f);  // the tween dies with its object; nothing touches the freed rectangle
}

TEST_F(ElementTweens, AnAudioSourceVolumeFadesOnTheFrame) {
    audio::AudioEngine sound(std::make_unique<audio::SilentAudioBackend>(), build::kAssetsDir);
    audio::AudioSource* source = sound.CreateSource();
    ASSERT_NE(source, nullptr);
    source->SetVolume(1.0f);
    GameObject& owner = scene.CreateObject("Speaker");
    // The source is not a scene object, so the tween is given a GameObject to belong to.
    tween::FadeVolume(*source, owner, 0.0f, 0.4f).SetUnscaled().SetEase(tween::Ease::Linear);
    Run(0.2f);
    // The volume falls by 1 / 0.4 = 2.5 a second, so a tolerance of 0.06 allows about 0.024 s of
    // lag.
    EXPECT_NEAR(source->Volume(), 0.5f, 0.06f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    // Comes after the full 0.4 s of the fade, which writes to the source through a reference.
    sound.DestroySource(source);
}

}  // namespace

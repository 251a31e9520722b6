// The audio service over pooled sources: how clips start and end, stopping, and the group
// volumes following the settings.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "Core/Managers/Audio/UI/SelectableSoundEffectBehaviour.h"
#include "Core/Managers/Audio/UI/SoundEffectBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace audio_test {
namespace {

using Core::Managers::Audio::UI::SoundEffectBehaviour;

using AudioService = AudioFixture;

// The service has to apply the volumes twice, because a frame can run before the settings are
// loaded. A setting v becomes 20 * log10(v) decibels: 0 gives minus infinity, 0.1 gives -20 and 1
// gives 0. The interface group has no stored value of its own here and follows the sound effects
// one.
TEST_F(AudioService, VolumesAreAppliedAtTheFirstFrameAndAgainOnceTheSettingsLoad) {
    preferences.SetFloat(GameSettingsManager::BackgroundMusicVolumeKey, 1.0f);
    preferences.SetFloat(GameSettingsManager::SoundEffectsVolumeKey, 0.1f);
    runtime.Step(0.02f);
    // Start-up has not loaded the settings yet: their defaults (0) silence every group.
    for (const char* p : {"Background_Volume", "Effects_Volume", "UI_Volume"})
        EXPECT_EQ(Parameter(p), -std::numeric_limits<float>::infinity()) << p;

    // The load completes within the call, and no frame is stepped before the checks below. The
    // mixer must therefore move as part of the load, not at the next frame.
    auto load = settings.Load();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_NEAR(Parameter("Background_Volume"), 0.0f, 1e-4f);
    EXPECT_NEAR(Parameter("Effects_Volume"), -20.0f, 1e-3f);
    EXPECT_NEAR(Parameter("UI_Volume"), -20.0f, 1e-3f);
}

// Two volumes are at work: the mixer parameter of a group, which follows the setting live, and the
// volume of a source, which is fixed from the setting when the clip starts. With nothing stored,
// loading gives both settings 0.5, hence the source volume of 0.5 and 20 * log10(0.5) = -6.0206 dB
// on the groups.
TEST_F(AudioService, TheEffectsSettingMovesEffectsAndInterfaceButNotPlayingSources) {
    auto load = settings.Load();
    runtime.Step(0.02f);
    PooledAudioSource* playing =
        audio->PlayClip(Clip("Hit", 5), AudioGroup::Effects, false, false, 0, false);
    ASSERT_NE(playing, nullptr);
    EXPECT_FLOAT_EQ(playing->Source()->Volume(), 0.5f);
    EXPECT_NEAR(Parameter("Effects_Volume"), -6.0206f, 1e-3f);

    settings.ChangeSoundEffectsVolume(0.1f);

    EXPECT_NEAR(Parameter("Effects_Volume"), -20.0f, 1e-3f);
    EXPECT_NEAR(Parameter("UI_Volume"), -20.0f, 1e-3f);
    EXPECT_NEAR(Parameter("Background_Volume"), -6.0206f, 1e-3f);
    // The source keeps the 0.5 it started with although the setting is now 0.1; only the group's
    // parameter has moved.
    EXPECT_FLOAT_EQ(playing->Source()->Volume(), 0.5f);
    settings.ChangeBackgroundMusicVolume(1.0f);
    EXPECT_NEAR(Parameter("Background_Volume"), 0.0f, 1e-4f);
}

TEST_F(AudioService, ADisabledServiceNoLongerFollowsTheSettings) {
    auto load = settings.Load();
    runtime.Step(0.02f);
    // Switching the object off must end the listening. The same change to 1.0 would otherwise lift
    // the parameter from -6.0206 to 0 dB.
    audio->gameObject().SetActive(false);
    settings.ChangeBackgroundMusicVolume(1.0f);
    EXPECT_NEAR(Parameter("Background_Volume"), -6.0206f, 1e-3f);
}

TEST_F(AudioService, EveryPlayGetsItsOwnRoutedSourceReleasedAfterTheClip) {
    auto load = settings.Load();
    // Background is set apart from the effects default of 0.5, so the check on the music source
    // shows which setting its volume was taken from.
    settings.ChangeBackgroundMusicVolume(0.8f);
    runtime.Step(0.02f);
    auto clip = Clip("Shot", 0.5f);
    std::vector<PooledAudioSource*> sources;
    for (int i = 0; i < 3; ++i)
        sources.push_back(audio->PlayClip(clip, AudioGroup::Effects, false, false, 0, false));
    PooledAudioSource* music = audio->PlayClip(clip, AudioGroup::Background, true, false, 0, false);

    EXPECT_EQ(audio->ActiveSources().size(), 4u);
    for (PooledAudioSource* s : sources) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Source()->OutputGroup()->Name(), "Effects");
        EXPECT_EQ(s->ClipName(), "Shot");
        EXPECT_TRUE(s->Source()->IsPlaying());
    }
    EXPECT_NE(sources[0], sources[1]);
    EXPECT_NE(sources[1], sources[2]);
    EXPECT_EQ(music->Source()->OutputGroup()->Name(), "Background");
    EXPECT_FLOAT_EQ(music->Source()->Volume(), 0.8f);

    // The clip lasts 0.5 s. After 0.4 s all four sources must still be active, and after 0.6 s
    // they must have been given back without any call to stop them.
    Run(0.4f);
    EXPECT_EQ(audio->ActiveSources().size(), 4u);
    Run(0.2f);
    EXPECT_TRUE(audio->ActiveSources().empty());
    // Release empties the active list but keeps the objects: the pool still counts four items,
    // none of them in use. That is why the old pointers can still be read on the next lines.
    EXPECT_EQ(SourcePool().Count(), 4);
    EXPECT_EQ(SourcePool().CountUsedItems(), 0);
    for (PooledAudioSource* s : sources) EXPECT_FALSE(s->gameObject().activeSelf());

    // A finished source is reused rather than a new one made.
    audio->PlayClip(clip, AudioGroup::UI, false, false, 0, false);
    EXPECT_EQ(SourcePool().Count(), 4);
}

// With the time scale at 0, a timer on scaled time would not advance and the source would stay
// active for good. The 0.6 s of frames run past the 0.5 s clip, so the release must count unscaled
// time.
TEST_F(AudioService, ReleaseTimersIgnoreTheTimeScale) {
    runtime.Step(0.02f);
    runtime.SetTimeScale(0);
    audio->PlayClip(Clip("Shot", 0.5f), AudioGroup::Effects, false, false, 0, false);
    Run(0.6f);
    EXPECT_TRUE(audio->ActiveSources().empty());
}

// A delay gives even a looping clip a release timer of delay plus clip length, here 1.0 + 0.5 =
// 1.5 s. The checks at 1.4 s and 1.6 s lie on either side of it. The loop without a delay gets no
// timer and has to be stopped by a call.
TEST_F(AudioService, ADelayedLoopIsReleasedAfterTheDelayAndOnePass) {
    runtime.Step(0.02f);
    PooledAudioSource* delayed =
        audio->PlayClip(Clip("Tune", 0.5f), AudioGroup::Background, false, true, 1.0f, false);
    PooledAudioSource* looping =
        audio->PlayClip(Clip("Tune", 0.5f), AudioGroup::Background, false, true, 0, false);
    ASSERT_NE(delayed, nullptr);

    Run(1.4f);
    EXPECT_EQ(audio->ActiveSources().size(), 2u);
    Run(0.2f);
    EXPECT_EQ(audio->ActiveSources(), std::vector<PooledAudioSource*>{looping})
        << "a loop started plainly plays until it is stopped";
    EXPECT_FALSE(looping->HasPendingRelease());
}

// Both the clip and the group must match. Of the four sources, the looping and the plain "Shot" in
// Effects go, while the same clip in UI and the other clip in Effects stay.
TEST_F(AudioService, StopClipStopsOnlyThatClipInThatGroup) {
    runtime.Step(0.02f);
    auto shot = Clip("Shot", 5);
    auto hit = Clip("Hit", 5);
    audio->PlayClip(shot, AudioGroup::Effects, false, true, 0, false);
    audio->PlayClip(shot, AudioGroup::Effects, false, false, 0, false);
    PooledAudioSource* otherGroup = audio->PlayClip(shot, AudioGroup::UI, false, false, 0, false);
    PooledAudioSource* otherClip =
        audio->PlayClip(hit, AudioGroup::Effects, false, false, 0, false);
    engine::log::Capture log;

    audio->StopClip(shot, AudioGroup::Effects);

    EXPECT_EQ(audio->ActiveSources(), (std::vector<PooledAudioSource*>{otherGroup, otherClip}));
    EXPECT_EQ(SourcePool().CountUsedItems(), 2);
    // Six seconds outlast the 5 s clips, so the two remaining sources end by their timers. The
    // timer of the stopped plain source would also have run out by now, and a second release from
    // it would show up in the log.
    Run(6);
    EXPECT_TRUE(audio->ActiveSources().empty());
    // The text after << is evaluated only when the check fails, so the first log line is read only
    // if there is one.
    EXPECT_TRUE(log.Lines().empty()) << "a stopped source is released once: " << log.Texts()[0];
}

TEST_F(AudioService, TheOperationsWithoutAClipChangeNothing) {
    runtime.Step(0.02f);
    PooledAudioSource* music =
        audio->PlayClip(Clip("Theme", 5), AudioGroup::Background, false, true, 0, false);
    ASSERT_NE(music, nullptr);
    engine::log::Capture log;

    audio->StartPlayingRandomBackgroundMusic();
    audio->PlayClip();
    audio->StopClip();
    // The same operations as an editor-bound event list calls them.
    const engine::content::ComponentType* type = registry.Find("AudioManager");
    ASSERT_NE(type, nullptr);
    // An empty JSON object stands for an event entry without an argument, which is what an
    // operation with takesArgument false has to accept.
    const nlohmann::json noArgument = nlohmann::json::object();
    for (const char* name : {"StartPlayingRandomBackgroundMusic", "PlayClip", "StopClip"}) {
        const engine::content::Operation* op =
            engine::content::ComponentRegistry::FindOperation(*type, name);
        ASSERT_NE(op, nullptr) << name;
        EXPECT_FALSE(op->takesArgument) << name;
        engine::content::FieldVisitor entry(noArgument, nullptr, "test", name);
        // Binding reads the entry and yields a callable, which is then run on the live manager.
        // This covers the route by name as well as the direct calls above.
        op->bind(entry)(*audio);
    }
    Run(1);

    EXPECT_EQ(audio->ActiveSources(), std::vector<PooledAudioSource*>{music});
    EXPECT_TRUE(music->Source()->IsPlaying());
    EXPECT_EQ(SourcePool().Count(), 1) << "no source was taken";
    EXPECT_TRUE(log.Lines().empty()) << log.Texts()[0];
}

TEST_F(AudioService, StoppingAGroupCanFadeItOut) {
    runtime.Step(0.02f);
    PooledAudioSource* music =
        audio->PlayClip(Clip("Tune", 5), AudioGroup::Background, false, true, 0, false);
    PooledAudioSource* effect =
        audio->PlayClip(Clip("Shot", 5), AudioGroup::Effects, false, false, 0, false);
    // The settings are not loaded in this test and their default is 0, so the volume is raised by
    // hand to give the fade something to lower.
    music->Source()->SetVolume(1.0f);

    // Passing false asks for a fade instead of an immediate stop. The source stays active while
    // its volume falls: partly down after 0.25 s, released by 0.6 s.
    audio->StopPlayingGroup(AudioGroup::Background, false);
    Run(0.25f);
    EXPECT_GT(music->Source()->Volume(), 0.0f);
    EXPECT_LT(music->Source()->Volume(), 1.0f);
    Run(0.35f);
    EXPECT_EQ(audio->ActiveSources(), std::vector<PooledAudioSource*>{effect});

    audio->StopPlayingAll();
    EXPECT_TRUE(audio->ActiveSources().empty());
}

TEST_F(AudioService, FadeInRisesFromSilenceToTheSetVolume) {
    auto load = settings.Load();
    runtime.Step(0.02f);
    // The fade time is read when the clip starts, so it is set before the call. The target is the
    // loaded default of 0.5: the volume is 0 before any frame, in between after 0.5 s and exactly
    // 0.5 after 1.1 s.
    audio->defaultFadeInTime = 1.0f;
    PooledAudioSource* source =
        audio->PlayClip(Clip("Tune", 5), AudioGroup::Background, false, true, 0, true);
    EXPECT_EQ(source->Source()->Volume(), 0.0f);
    Run(0.5f);
    EXPECT_GT(source->Source()->Volume(), 0.0f);
    EXPECT_LT(source->Source()->Volume(), 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(source->Source()->Volume(), 0.5f);
    EXPECT_TRUE(source->Source()->IsPlaying());
}

TEST_F(AudioService, SoundEffectRestartStopsTheRunningInstanceFirst) {
    runtime.Step(0.02f);
    auto* shot = scene->Find("Shot")->GetComponent<SoundEffectBehaviour>();
    // This is the asset path that the scene's "Shot" component names, so Restart treats the
    // looping source as an instance of its own sound.
    auto clip = audioEngine.Clips().Load("Audio/Shot");
    ASSERT_NE(clip, nullptr);
    PooledAudioSource* looping = audio->PlayClip(clip, AudioGroup::Effects, false, true, 0, false);

    shot->Restart();

    ASSERT_EQ(audio->ActiveSources().size(), 1u);
    PooledAudioSource* fresh = audio->ActiveSources()[0];
    // The old instance loops and has no timer, while the new one plays once and has a release
    // pending. These two properties tell them apart even if the pointer is the same.
    EXPECT_FALSE(fresh->Source()->Loop());
    EXPECT_TRUE(fresh->HasPendingRelease());
    // The pool may hand the object just released straight back, so an equal pointer is allowed. If
    // it differs, the old object must be switched off.
    EXPECT_TRUE(looping == fresh || !looping->gameObject().activeSelf());
    shot->Stop();
    EXPECT_TRUE(audio->ActiveSources().empty());
}

TEST_F(AudioService, ASoundEffectWithoutAClipDoesNothing) {
    runtime.Step(0.02f);
    // This component has no sound effect set in the scene, so its three operations run without a
    // clip and must neither take a source nor log anything.
    auto* silent = scene->Find("Silent")->GetComponent<SoundEffectBehaviour>();
    engine::log::Capture log;
    silent->Play();
    silent->Restart();
    silent->Stop();
    EXPECT_TRUE(audio->ActiveSources().empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace audio_test

namespace audio_test {
namespace {

// The state is taken at the moment of the press and kept, so each change of the button needs a new
// press to be seen. An object without a control records false.
TEST(SelectableSoundEffect, RecordsWhetherTheControlWasInteractableAtThePress) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("UI");
    engine::GameObject& withControl = scene.CreateObject("Button");
    auto& button = withControl.AddComponent<engine::ui::Button>();
    auto& recorder =
        withControl.AddComponent<Core::Managers::Audio::UI::SelectableSoundEffectBehaviour>();
    engine::GameObject& bare = scene.CreateObject("Bare");
    auto& bareRecorder =
        bare.AddComponent<Core::Managers::Audio::UI::SelectableSoundEffectBehaviour>();
    engine::ui::PointerEventData press;

    recorder.OnPointerDown(press);
    EXPECT_TRUE(recorder.WasInteractable());
    button.SetInteractable(false);
    recorder.OnPointerDown(press);
    EXPECT_FALSE(recorder.WasInteractable());
    bareRecorder.OnPointerDown(press);
    EXPECT_FALSE(bareRecorder.WasInteractable());
}

}  // namespace
}  // namespace audio_test

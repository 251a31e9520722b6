#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/BuildInfo.h"

using namespace engine::audio;

// The test programs run with SDL's dummy audio driver, which calls back on a thread of its own
// like a real device. Sources are made, changed and destroyed while it mixes; under the
// sanitizer build this catches unlocked access and use after free.
TEST(SdlAudioBackend, MixesOnTheAudioThreadWhileTheMainThreadChangesSources) {
    AudioEngine audio(std::make_unique<SdlAudioBackend>(), engine::build::kAssetsDir);
    ASSERT_EQ(audio.Backend().Name(), "SDL audio device");
    ASSERT_TRUE(audio.LoadMixer("Audio/Mixer.json"));
    auto clip =
        std::make_shared<AudioClip>("Tone", audio.SampleRate(), std::vector<float>(2 * 4800, 0.1f));
    for (int round = 0; round < 200; ++round) {
        AudioSource* source = audio.CreateSource();
        source->SetClip(clip);
        source->SetLoop(round % 2 == 0);
        source->SetOutputGroup(audio.Mixer().FindGroup("Master/Effects"));
        source->Play();
        source->PlayOneShot();
        audio.Mixer().SetFloat("Effects_Volume", -0.05f * round);
        audio.Update(1.0f / 60.0f);
        if (round % 3 == 0)
            audio.DestroySource(source);
    }
    // Swapping the mixer while sources point into the old one.
    audio.SetMixer(std::make_unique<AudioMixer>("Plain"));
    audio.Update(1.0f / 60.0f);
    EXPECT_GT(audio.SourceCount(), 0u);
}

TEST(SdlAudioBackend, StopsCleanlyAndCanStartAgain) {
    struct Silence final : IAudioStream {
        void Render(float* out, int frames) override {
            for (int i = 0; i < frames * 2; ++i) out[i] = 0;
        }
        void Advance(std::int64_t) override {}
    } stream;
    SdlAudioBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(stream, error)) << error;
    backend.Stop();
    backend.Stop();
    ASSERT_TRUE(backend.Start(stream, error)) << error;
    backend.Lock();
    backend.Unlock();
}

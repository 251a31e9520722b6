/*
 * Tests audio playback, mixing, mixer routing and clip loading without needing a sound device. One
 * fixture uses the silent output, where time only moves through Update, to check when sources
 * start and end. Another uses an output that renders when the test asks for it, so the mixed
 * samples can be compared one by one. A third writes small files into a temporary folder to test
 * the clip cache, and the last test loads the game's own clips.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "WavBytes.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "support/TestFolder.h"

using namespace engine::audio;
namespace fs = std::filesystem;

namespace {

// Clips and test outputs share this rate, so one clip frame is one output frame and positions can
// be worked out exactly.
constexpr int kRate = 48000;

// A clip of `seconds` holding the same value on both channels for every frame.
std::shared_ptr<const AudioClip> ConstantClip(float seconds, float value = 0.5f,
                                              const char* name = "Tone") {
    // Rounding instead of cutting off matters for lengths given as a fraction of the rate: 100 /
    // 48000 s must come out as 100 frames even if the float product falls slightly below. Each
    // frame takes two samples, left and right.
    auto frames = static_cast<size_t>(std::lround(seconds * kRate));
    return std::make_shared<AudioClip>(name, kRate, std::vector<float>(frames * 2, value));
}

// An output that mixes only when the test pulls, so the sound itself can be checked.
class PullBackend final : public IAudioBackend {
public:
    bool Start(IAudioStream& stream, std::string&) override {
        // Only borrowed: the stream must stay alive until Stop clears the pointer.
        _stream = &stream;
        return true;
    }
    void Stop() override { _stream = nullptr; }
    int SampleRate() const override { return kRate; }
    // Rendering happens on the test's own thread, inside Pull, so there is nothing to lock
    // against.
    void Lock() override {}
    void Unlock() override {}
    void Update(float) override {}
    std::string_view Name() const override { return "pull"; }

    std::vector<float> Pull(int frames) {
        // Filled with a value far outside the range of sound, so a sample that Render fails to
        // write shows up in the comparison. The output must have been started, as the stream
        // pointer is used unchecked.
        std::vector<float> out(static_cast<size_t>(frames) * 2, 123.0f);
        _stream->Render(out.data(), frames);
        return out;
    }

private:
    IAudioStream* _stream = nullptr;
};

class FailingBackend final : public IAudioBackend {
public:
    bool Start(IAudioStream&, std::string& error) override {
        error = "no device here";
        return false;
    }
    void Stop() override {}
    // Differs from the rate used elsewhere here, which lets a test see that the replacement output
    // takes this one over.
    int SampleRate() const override { return 44100; }
    void Lock() override {}
    void Unlock() override {}
    void Update(float) override {}
    std::string_view Name() const override { return "test device"; }
};

class SilentEngine : public ::testing::Test {
protected:
    AudioEngine audio{std::make_unique<SilentAudioBackend>(kRate), engine::build::kAssetsDir};

    // Steps the frame loop `seconds` at a time, `count` times.
    void Run(float seconds, int count = 1) {
        for (int i = 0; i < count; ++i) audio.Update(seconds);
    }
};

class PulledEngine : public ::testing::Test {
protected:
    PulledEngine() {
        auto backend = std::make_unique<PullBackend>();
        // The raw pointer is taken before ownership moves to the engine, and is usable only as
        // long as the engine keeps this output.
        output = backend.get();
        audio = std::make_unique<AudioEngine>(std::move(backend), engine::build::kAssetsDir);
        // An EXPECT, because the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(audio->LoadMixer("Audio/Mixer.json"));
    }
    PullBackend* output = nullptr;
    std::unique_ptr<AudioEngine> audio;
};

}  // namespace

TEST_F(SilentEngine, ClipsEndAfterTheirLengthPlusAnyDelay) {
    struct Row {
        const char* label;
        std::function<void(AudioSource&)> start;
        // Counted from the start call and including any delay: 0.25 s of delay and a 0.5 s clip
        // give 0.75 s. A negative delay counts as none, and a one-shot of another clip ends by
        // that clip's length, not the source's.
        float endsAfter;
    };
    const Row rows[] = {
        {"play", [](AudioSource& s) { s.Play(); }, 0.5f},
        {"one-shot", [](AudioSource& s) { s.PlayOneShot(); }, 0.5f},
        {"one-shot of another clip", [](AudioSource& s) { s.PlayOneShot(ConstantClip(0.2f)); },
         0.2f},
        {"delayed", [](AudioSource& s) { s.PlayDelayed(0.25f); }, 0.75f},
        {"negative delay", [](AudioSource& s) { s.PlayDelayed(-1.0f); }, 0.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        AudioSource* source = audio.CreateSource();
        source->SetClip(ConstantClip(0.5f));
        EXPECT_FLOAT_EQ(source->ClipLength(), 0.5f);
        EXPECT_FALSE(source->IsPlaying());
        r.start(*source);
        // A source that is still waiting out its delay already counts as playing.
        EXPECT_TRUE(source->IsPlaying());
        // Stops 0.01 s before the expected end; the next step goes 0.01 s past it, so the end is
        // pinned to that window.
        Run(r.endsAfter - 0.01f);
        EXPECT_TRUE(source->IsPlaying());
        Run(0.02f);
        EXPECT_FALSE(source->IsPlaying());
        audio.DestroySource(source);
    }
}

TEST_F(SilentEngine, FrameSizedStepsAddUpToTheClipLength) {
    // 30 frames of 1/60 s are exactly half a second; the clip must neither end early nor late.
    AudioSource* source = audio.CreateSource();
    source->SetClip(ConstantClip(0.5f));
    source->Play();
    // A step covers 800 of the clip's 24000 frames. After 29 steps 800 are left, and the thirtieth
    // uses them up exactly.
    Run(1.0f / 60.0f, 29);
    EXPECT_TRUE(source->IsPlaying());
    Run(1.0f / 60.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentEngine, LoopingClipsWrapAndPlayOnUntilStopped) {
    AudioSource* source = audio.CreateSource();
    source->SetClip(ConstantClip(0.5f));
    source->SetLoop(true);
    source->PlayDelayed(1.0f);
    Run(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    // The one second so far was all delay, so the clip itself is still at its start.
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Run(0.1f, 12);  // 1.2 s of play: two passes and 0.2 s into the third
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
    // Ending the loop lets the current pass finish.
    source->SetLoop(false);
    // From 0.2 s this reaches 0.49 s of the 0.5 s pass; the next step crosses the end, which no
    // longer wraps.
    Run(0.29f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.02f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentEngine, PlayRestartsStopEndsEverythingAndANewClipStopsTheOldOne) {
    AudioSource* source = audio.CreateSource();
    source->SetClip(ConstantClip(1.0f));
    source->Play();
    Run(0.6f);
    // Playing again starts over instead of adding a second voice. Without the restart, 0.6 s and
    // 0.9 s would add up to more than the 1 s clip and the source would have ended.
    source->Play();
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Run(0.9f);
    EXPECT_TRUE(source->IsPlaying());

    source->PlayOneShot();
    // One call has to end both the main voice and the one-shot laid over it.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // Even a clip of the same length and content stops playback, as it is a different object.
    source->SetClip(ConstantClip(1.0f));
    EXPECT_FALSE(source->IsPlaying());

    // Without a clip there is nothing to play.
    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->ClipLength(), 0.0f);
}

TEST_F(SilentEngine, BadFrameTimesDoNotMovePlayback) {
    AudioSource* source = audio.CreateSource();
    source->SetClip(ConstantClip(0.5f));
    source->Play();
    // A negative, NaN, infinite or zero step must leave the position alone. A single NaN added to
    // it would stay there for good, so the time is compared with exactly 0.
    for (float t : {-1.0f, NAN, INFINITY, 0.0f}) audio.Update(t);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(SilentEngine, SourcesAreCreatedAndDestroyed) {
    AudioSource* a = audio.CreateSource();
    AudioSource* b = audio.CreateSource();
    EXPECT_EQ(audio.SourceCount(), 2u);
    EXPECT_EQ(a->Volume(), 1.0f);
    EXPECT_FALSE(a->Loop());
    EXPECT_EQ(a->OutputGroup(), nullptr);
    audio.DestroySource(a);
    audio.DestroySource(a);  // already gone: ignored
    audio.DestroySource(nullptr);
    EXPECT_EQ(audio.SourceCount(), 1u);
    // The source that is left must still work after its neighbour was destroyed.
    b->SetClip(ConstantClip(0.1f));
    b->Play();
    Run(0.2f);
    EXPECT_FALSE(b->IsPlaying());
}

TEST(AudioEngine, FallsBackToSilenceWhenTheOutputCannotStart) {
    // Set up before the engine, since the output is started, and its failure logged, during
    // construction.
    engine::log::Capture capture;
    AudioEngine audio(std::make_unique<FailingBackend>(), engine::build::kAssetsDir);
    EXPECT_TRUE(
        capture.Contains("Audio output test device unavailable, playing silently: no device here"));
    EXPECT_EQ(audio.Backend().Name(), "silent");
    EXPECT_EQ(audio.SampleRate(), 44100);
    // Time still runs, so clips still end.
    AudioSource* source = audio.CreateSource();
    // One second at the rate taken over from the failed output; at another rate, the number of
    // samples would not stand for one second.
    source->SetClip(std::make_shared<AudioClip>("Tone", 44100, std::vector<float>(44100 * 2)));
    source->Play();
    audio.Update(0.99f);
    EXPECT_TRUE(source->IsPlaying());
    audio.Update(0.02f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioEngine, HeadlessRunsGetTheSilentOutput) {
    // The test asks only for the names and does not start either output itself.
    EXPECT_EQ(AudioEngine::CreateBackend(true)->Name(), "silent");
    EXPECT_EQ(AudioEngine::CreateBackend(false)->Name(), "SDL audio device");
}

TEST_F(PulledEngine, HalfGainInDecibelsHalvesTheOutput) {
    AudioSource* source = audio->CreateSource();
    source->SetClip(ConstantClip(1.0f, 0.8f));
    source->SetLoop(true);
    source->SetOutputGroup(audio->Mixer().FindGroup("Master/Effects"));
    source->Play();
    // 20 * log10(0.5) is about -6.02 dB, a gain of 0.5, so samples of 0.8 come out as 0.4. It is
    // set before the first pull, and the very first sample is already expected at the new level.
    ASSERT_TRUE(audio->Mixer().SetFloat("Effects_Volume", 20.0f * std::log10(0.5f)));
    auto out = output->Pull(256);
    for (float s : out) ASSERT_NEAR(s, 0.4f, 1e-5f);
}

TEST_F(PulledEngine, SourcesFollowTheirGroupAndItsParents) {
    AudioMixer& mixer = audio->Mixer();
    AudioSource* source = audio->CreateSource();
    source->SetClip(ConstantClip(1.0f, 0.5f));
    // Halves the clip's 0.5, which gives the 0.25 that the first row expects.
    source->SetVolume(0.5f);
    source->SetOutputGroup(mixer.FindGroup("Master/Background"));
    source->Play();
    struct Row {
        const char* label;
        std::function<void()> change;
        float expected;
    };
    // The changes pile up from row to row, so the order matters. -20 dB is a gain of 0.1 and gives
    // 0.025, and the master's -6 dB halves that to 0.0125. Leaving the group drops the gains of
    // both group and master, and 0.25 comes back.
    const Row rows[] = {
        {"group at 0 dB", [] {}, 0.25f},
        {"group at -20 dB", [&] { mixer.SetFloat("Background_Volume", -20.0f); }, 0.025f},
        {"another group changes", [&] { mixer.SetFloat("Effects_Volume", -80.0f); }, 0.025f},
        {"master at -6 dB", [&] { mixer.Root().SetVolumeDecibels(-6.0206f); }, 0.0125f},
        {"group silenced", [&] { mixer.SetFloat("Background_Volume", -INFINITY); }, 0.0f},
        {"unrouted", [&] { source->SetOutputGroup(nullptr); }, 0.25f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        r.change();
        output->Pull(128);  // the change ramps in over one block
        auto out = output->Pull(128);
        for (float s : out) ASSERT_NEAR(s, r.expected, 1e-5f);
    }
}

TEST_F(PulledEngine, GainChangesRampAcrossOneBlock) {
    AudioSource* source = audio->CreateSource();
    source->SetClip(ConstantClip(1.0f, 1.0f));
    source->Play();
    // Lets a block pass at full volume first, so that the ramp measured next starts from 1.
    output->Pull(100);
    source->SetVolume(0.0f);
    auto out = output->Pull(100);
    // From full towards silence, frame by frame, reaching it at the block's end.
    EXPECT_NEAR(out[0], 0.99f, 1e-5f);
    // Samples alternate left and right, so frame 49 is at index 98. Across 100 frames the gain
    // after frame i is 1 - (i + 1) / 100: 0.99 at the first, 0.5 at frame 49 and 0 at the last.
    EXPECT_NEAR(out[2 * 49], 0.5f, 1e-5f);
    EXPECT_NEAR(out[2 * 99], 0.0f, 1e-5f);
    for (int i = 1; i < 100; ++i) ASSERT_LT(out[2 * i], out[2 * (i - 1)]);
}

TEST_F(PulledEngine, MixesSourcesOneShotsDelaysAndClipEndsSampleExactly) {
    AudioSource* a = audio->CreateSource();
    a->SetClip(ConstantClip(100.0f / kRate, 0.25f));
    a->Play();
    // A null clip stands for the source's own clip, so this voice adds 0.25 * 0.5 = 0.125.
    a->PlayOneShot(nullptr, 0.5f);  // overlaps the main voice at half its gain
    AudioSource* b = audio->CreateSource();
    b->SetClip(ConstantClip(1.0f, 0.1f));
    b->PlayDelayed(50.0f / kRate);
    auto out = output->Pull(200);
    for (int i = 0; i < 200; ++i) {
        // One block holds a voice starting and two ending: 0.375 for frames 0 to 49, 0.475 for 50
        // to 99 and 0.1 from 100 on. An error of one frame at either border fails the comparison.
        float expected = (i < 100 ? 0.25f + 0.125f : 0.0f) + (i >= 50 ? 0.1f : 0.0f);
        ASSERT_NEAR(out[2 * i], expected, 1e-6f) << "frame " << i;
        ASSERT_NEAR(out[2 * i + 1], expected, 1e-6f) << "frame " << i;
    }
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(PulledEngine, LoudSumsAreClippedAndSilenceIsWritten) {
    auto out = output->Pull(16);  // nothing plays: zeros over whatever was there
    for (float s : out) ASSERT_EQ(s, 0.0f);
    for (int i = 0; i < 3; ++i) {
        AudioSource* s = audio->CreateSource();
        // The three add up to 1.6, which has to be held at 1 and not wrap or pass through.
        s->SetClip(ConstantClip(1.0f, i == 0 ? 0.6f : 0.5f));
        s->Play();
    }
    out = output->Pull(16);
    for (float s : out) ASSERT_EQ(s, 1.0f);
}

TEST_F(PulledEngine, LoopsWrapWithoutAGap) {
    AudioSource* source = audio->CreateSource();
    std::vector<float> ramp;
    // The value tells which frame is heard, so a skipped, repeated or silent frame at the wrap
    // would show.
    for (int i = 0; i < 30; ++i) ramp.insert(ramp.end(), {i / 30.0f, i / 30.0f});
    source->SetClip(std::make_shared<AudioClip>("Ramp", kRate, ramp));
    source->SetLoop(true);
    source->Play();
    // 100 frames are three passes of 30 and 10 more, so the wraps fall inside the block and not on
    // its edge.
    auto out = output->Pull(100);
    for (int i = 0; i < 100; ++i) ASSERT_NEAR(out[2 * i], (i % 30) / 30.0f, 1e-6f) << i;
}

TEST_F(PulledEngine, OneShotsOverlapUpToTheLimit) {
    AudioSource* source = audio->CreateSource();
    source->SetClip(ConstantClip(1.0f, 0.01f));
    // Starts five more than allowed. At 0.01 per voice the output level counts the voices that are
    // really playing, and the sum below shows that the surplus adds nothing.
    for (int i = 0; i < AudioSource::kMaxOneShots + 5; ++i) source->PlayOneShot();
    auto out = output->Pull(8);
    EXPECT_NEAR(out[0], 0.01f * AudioSource::kMaxOneShots, 1e-5f);
}

TEST_F(PulledEngine, ANewMixerKeepsRoutingByPath) {
    AudioSource* effects = audio->CreateSource();
    AudioSource* ui = audio->CreateSource();
    effects->SetOutputGroup(audio->Mixer().FindGroup("Master/Effects"));
    ui->SetOutputGroup(audio->Mixer().FindGroup("Master/UI"));
    std::string error;
    auto next = AudioMixer::FromJson(R"({"name": "Next", "groups": [{"name": "Master"},
        {"name": "Effects", "parent": "Master"}]})",
                                     "Next.json", error);
    ASSERT_NE(next, nullptr) << error;
    // Looked up before the mixer is handed over, since the local pointer is empty after the move.
    AudioMixerGroup* nextEffects = next->FindGroup("Master/Effects");
    audio->SetMixer(std::move(next));
    EXPECT_EQ(audio->Mixer().Name(), "Next");
    EXPECT_EQ(effects->OutputGroup(), nextEffects);
    // The new mixer has no Master/UI, so this source must become unrouted and not keep pointing at
    // a group of the mixer that was replaced.
    EXPECT_EQ(ui->OutputGroup(), nullptr);
}

TEST_F(PulledEngine, AFailedMixerLoadKeepsTheCurrentMixer) {
    engine::log::Capture capture;
    EXPECT_FALSE(audio->LoadMixer("Audio/Missing.json"));
    // Refused for where the path leads, before its content matters; the message differs from that
    // of a missing file.
    EXPECT_FALSE(audio->LoadMixer("../CMakeLists.txt"));
    EXPECT_TRUE(
        capture.Contains("Audio mixer Audio/Missing.json could not be loaded: no such file"));
    EXPECT_TRUE(
        capture.Contains("Audio mixer ../CMakeLists.txt could not be loaded: the path must "
                         "name a file inside the assets folder"));
    // The group from the mixer that the fixture loaded is still found, so two failed loads have
    // replaced nothing.
    EXPECT_NE(audio->Mixer().FindGroup("Master/UI"), nullptr);
}

class ClipFiles : public ::testing::Test {
protected:
    // The cache is built from root, so root must stay declared above it.
    ClipFiles() : root(::test::FolderForThisTest("audio")), cache(root, kRate) {
        fs::create_directories(root / "Audio");
    }
    ~ClipFiles() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        // Opening a file for writing doesn't create folders, so any folder in the path has to
        // exist; the constructor makes Audio.
        std::ofstream out(root / path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    fs::path root;
    AudioClipCache cache;
};

TEST_F(ClipFiles, LoadsOnceByPathWithOrWithoutExtension) {
    Write("Audio/Beep.wav", audiotest::MakeWav({1, 1, 24000, 16}, audiotest::Pcm16({0, 0, 0})));
    auto clip = cache.Load("Audio/Beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_EQ(clip->SampleRate(), kRate);
    // Three samples at 24000 a second become six frames at the cache's 48000.
    EXPECT_EQ(clip->FrameCount(), 6);
    // The path without extension must give the very same clip object, not a second copy under
    // another key; the count of 1 confirms it.
    EXPECT_EQ(cache.Load("Audio/Beep"), clip);
    EXPECT_EQ(cache.Count(), 1u);
}

TEST_F(ClipFiles, BrokenMissingAndOutsideFilesAreReportedOnce) {
    // The data breaks off in the middle of a chunk name, before any format was given.
    Write("Audio/Broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a'});
    Write("Outside.wav", audiotest::MakeWav({}, audiotest::Pcm16({0})));
    engine::log::Capture capture;
    struct Row {
        const char* path;
        const char* line;
    };
    const Row rows[] = {
        {"Audio/Broken.wav",
         "Audio clip Audio/Broken.wav could not be loaded: no fmt chunk before "
         "the sample data"},
        {"Audio/Nope", "Audio clip Audio/Nope.wav could not be loaded: no such file"},
        {"Audio/../../Outside.wav",
         "Audio clip Audio/../../Outside.wav could not be loaded: the "
         "path must name a file inside the assets folder"},
        {"", "Audio clip  could not be loaded: the path must name a file inside the assets folder"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(cache.Load(r.path), nullptr);
        // The second request fails again but must add no further log line, so a sound asked for
        // repeatedly can't flood the log.
        EXPECT_EQ(cache.Load(r.path), nullptr);
        EXPECT_EQ(capture.Count(r.line), 1u);
    }
}

TEST(GameClips, EveryClipLoadsWithASensibleLength) {
    // The files the synthesiser writes; the lengths are what the game expects of them.
    struct Row {
        const char* path;
        float minSeconds, maxSeconds;
    };
    const Row rows[] = {
        {"Audio/Shot.wav", 0.1f, 0.4f},
        {"Audio/Flame.wav", 0.8f, 2.0f},
        {"Audio/ZombieGroan1.wav", 0.6f, 1.6f},
        {"Audio/ZombieGroan2.wav", 0.6f, 1.6f},
        {"Audio/ZombieGroan3.wav", 0.6f, 1.6f},
        {"Audio/Hit.wav", 0.05f, 0.3f},
        {"Audio/CoinPickup.wav", 0.1f, 0.5f},
        {"Audio/PayIn.wav", 0.2f, 0.8f},
        {"Audio/CarHorn.wav", 0.3f, 1.0f},
        {"Audio/RefuelChime.wav", 0.4f, 1.5f},
        {"Audio/ButtonClick.wav", 0.02f, 0.12f},
        {"Audio/LostSting.wav", 1.0f, 3.0f},
        {"Audio/BackgroundTune.wav", 4.0f, 12.0f},
    };
    engine::log::Capture capture;
    AudioClipCache cache(engine::build::kAssetsDir, kRate);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        auto clip = cache.Load(r.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->Length(), r.minSeconds);
        EXPECT_LE(clip->Length(), r.maxSeconds);
        float peak = 0;
        // The magnitude is used because a wave's loudest point may be negative.
        for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f);  // not silent
        EXPECT_LT(peak, 0.99f);  // and not clipped
    }
    // Checked after the loop, so a message logged while loading any of the clips fails the test,
    // even if the clip itself came back.
    EXPECT_TRUE(capture.Lines().empty());
}

// The frame host: a system left out stays missing (asking for it stops the program), and the
// audio moves on inside the frame, with no call from outside it.
#include "engine/host/FrameHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::host::FrameHost;
using engine::host::Systems;

TEST(FrameHostDeathTest, ASystemLeftOutIsAProgrammerError) {
    FrameHost host({.systems = Systems::Tweens});
    EXPECT_EQ(&engine::tween::TweenManager::Of(host.runtime()), &host.tweens());
    EXPECT_DEATH(host.scheduler(), "No engine::async::Scheduler in this runtime");
    EXPECT_DEATH(engine::async::Scheduler::Of(host.runtime()), "Scheduler in this runtime");
    EXPECT_DEATH(host.audio(), "made without audio");
}

TEST(FrameHost, TheAudioMovesOnInsideTheFrame) {
    FrameHost host({.systems = Systems::Audio});
    const int rate = host.audio().SampleRate();
    auto clip = std::make_shared<engine::audio::AudioClip>(
        "tick", rate, std::vector<float>(static_cast<size_t>(rate / 10) * 2, 0.0f));
    engine::audio::AudioSource* source = host.audio().CreateSource();
    source->SetClip(clip);
    source->Play();
    for (int i = 0; i < 4; ++i) host.Step(0.02f);
    EXPECT_TRUE(source->IsPlaying()) << "0.08 s of a 0.1 s clip";
    host.Step(0.04f);
    EXPECT_FALSE(source->IsPlaying()) << "the frame moved the silent output past the clip's end";
}

}  // namespace

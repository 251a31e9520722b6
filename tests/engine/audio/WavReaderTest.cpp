/*
 * Feeds WavReader files built in memory and checks the clip or the error that comes back. Read
 * takes the bytes, a clip name and the wanted sample rate, and returns interleaved stereo floats
 * at that rate, or null with a reason. The tests cover sample decoding, rate conversion, skipping
 * of unknown chunks, damaged headers and the length limit. Damaged files are made by changing a
 * good one at fixed offsets, so those cases depend on the plain 44-byte header that MakeWav
 * writes.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "WavBytes.h"

using engine::audio::WavReader;
using namespace audiotest;

namespace {

struct DecodeCase {
    const char* label;
    WavLayout layout;
    std::vector<std::uint8_t> data;
    // Expected interleaved stereo output.
    std::vector<float> stereo;
};

std::vector<std::uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<std::uint8_t> b;
    for (int v : list) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// Low half first, so the eight bytes come out in the little-endian order WAV uses.
std::vector<std::uint8_t> Float64(std::initializer_list<double> list) {
    std::vector<std::uint8_t> b;
    for (double d : list) {
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        Put32(b, static_cast<std::uint32_t>(u));
        Put32(b, static_cast<std::uint32_t>(u >> 32));
    }
    return b;
}

}  // namespace

TEST(WavReader, DecodesEverySupportedEncodingToStereoFloat) {
    // Integers are divided by their negative full scale: in 16 bits 16384 / 32768 = 0.5 and -32768
    // gives exactly -1. 8-bit samples are unsigned around 128, so 255 becomes 127/128 and 0
    // becomes -1. The 24-bit bytes 00 00 C0 must be sign-extended to give -0.5. Mono samples
    // appear twice, once for each side.
    const std::vector<DecodeCase> cases = {
        {"pcm8 mono",
         {1, 1, 48000, 8},
         Bytes({255, 0, 128}),
         {127 / 128.f, 127 / 128.f, -1, -1, 0, 0}},
        {"pcm16 stereo",
         {1, 2, 48000, 16},
         Pcm16({16384, -16384, 32767, -32768}),
         {0.5f, -0.5f, 32767 / 32768.f, -1}},
        {"pcm24 mono",
         {1, 1, 48000, 24},
         Bytes({0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}),
         {0.5f, 0.5f, -0.5f, -0.5f}},
        {"pcm32 mono",
         {1, 1, 48000, 32},
         Bytes({0, 0, 0, 0x40, 0, 0, 0, 0x80}),
         {0.5f, 0.5f, -1, -1}},
        {"float32 stereo", {3, 2, 48000, 32}, Float32({0.25f, -0.75f}), {0.25f, -0.75f}},
        {"float64 mono", {3, 1, 48000, 64}, Float64({-0.125}), {-0.125f, -0.125f}},
        {"extensible pcm16", {0xFFFE, 1, 48000, 16, 1}, Pcm16({-8192}), {-0.25f, -0.25f}},
        {"extensible float", {0xFFFE, 1, 48000, 32, 3}, Float32({0.5f}), {0.5f, 0.5f}},
        // A half frame at the end is dropped, not read past.
        {"trailing partial frame", {1, 2, 48000, 16}, Pcm16({16384, 16384, 1}), {0.5f, 0.5f}},
        // Non-finite floats would poison the mix; they decode as silence.
        {"float nan", {3, 1, 48000, 32}, Float32({NAN, INFINITY}), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        auto clip = WavReader::Read(MakeWav(c.layout, c.data), "Clip", 48000, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Name(), "Clip");
        EXPECT_EQ(clip->SampleRate(), 48000);
        // Fatal, because the loop below indexes the clip by the expected size.
        ASSERT_EQ(clip->Samples().size(), c.stereo.size());
        for (size_t i = 0; i < c.stereo.size(); ++i)
            EXPECT_NEAR(clip->Samples()[i], c.stereo[i], 1e-6f) << "sample " << i;
    }
}

TEST(WavReader, ConvertsTheRateAndKeepsTheLength) {
    // One second of a rising ramp at 24 kHz becomes one second at 48 kHz, still a ramp.
    std::vector<int> ramp;
    // Runs from -12000 to 11999, which fits 16 bits, and rises by 1 per frame, so a value shows
    // which input position it came from.
    for (int i = 0; i < 24000; ++i) ramp.push_back(i - 12000);
    std::string error;
    auto clip = WavReader::Read(MakeWav({1, 1, 24000, 16}, Pcm16(ramp)), "Ramp", 48000, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->FrameCount(), 48000);
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    // Samples are interleaved, so output frame n has its left sample at 2 * n and its right one
    // after it.
    auto s = clip->Samples();
    // Frame 2k sits on input frame k; frame 2k+1 halfway to the next.
    EXPECT_NEAR(s[2 * 2000], (1000 - 12000) / 32768.f, 1e-6f);
    EXPECT_NEAR(s[2 * 2001], (1000.5f - 12000) / 32768.f, 1e-6f);
    EXPECT_NEAR(s[2 * 2001 + 1], s[2 * 2001], 1e-9f);
}

TEST(WavReader, SkipsOtherChunksIncludingOddSizedOnes) {
    auto good = MakeWav({1, 1, 48000, 16}, Pcm16({16384}));
    // Insert a 3-byte LIST chunk (padded to 4) between the header and fmt.
    std::vector<std::uint8_t> list;
    PutTag(list, "LIST");
    Put32(list, 3);
    // The size field says 3 but the chunk takes up 4 bytes. A reader that moved on by 3 would look
    // for the next tag one byte early and miss fmt.
    list.insert(list.end(), {'a', 'b', 'c', 0});
    // Offset 12 is just after "RIFF", the size and "WAVE".
    good.insert(good.begin() + 12, list.begin(), list.end());
    std::string error;
    auto clip = WavReader::Read(good, "Clip", 48000, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-6f);
}

TEST(WavReader, RejectsMalformedAndUnsupportedFilesWithAReason) {
    using Mutate = std::function<void(std::vector<std::uint8_t>&)>;
    struct Case {
        const char* label;
        Mutate mutate;
        const char* reason;
    };
    // Offsets in the plain header: 12 fmt tag, 16 fmt size, 20 encoding, 22 channels, 24 rate, 32
    // block align, 34 bits, 36 data tag, 40 data size. A renamed tag becomes an unknown chunk that
    // is skipped, so the real one counts as absent. The size 0xFFFFFFF0 added to offset 20 in 32
    // bits would wrap round to 4 and seem to fit, so the bounds check must not overflow.
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "too short"},
        {"cut inside the header", [](auto& b) { b.resize(10); }, "too short"},
        {"not riff", [](auto& b) { b[0] = 'X'; }, "not a RIFF/WAVE"},
        {"not wave", [](auto& b) { b[8] = 'A'; }, "not a RIFF/WAVE"},
        {"no fmt", [](auto& b) { b[12] = 'x'; }, "no fmt chunk"},
        {"no data", [](auto& b) { b[36] = 'x'; }, "no data chunk"},
        {"fmt too short", [](auto& b) { Set32(b, 16, 12); }, "needs at least 16"},
        {"fmt size past the end", [](auto& b) { Set32(b, 16, 0xFFFFFFF0u); }, "past the end"},
        {"data size past the end", [](auto& b) { Set32(b, 40, 1000); }, "past the end"},
        {"data cut short", [](auto& b) { b.resize(b.size() - 3); }, "past the end"},
        {"compressed encoding", [](auto& b) { Set16(b, 20, 2); }, "unsupported encoding"},
        {"zero channels", [](auto& b) { Set16(b, 22, 0); }, "channel count 0"},
        {"six channels", [](auto& b) { Set16(b, 22, 6); }, "channel count 6"},
        {"zero rate", [](auto& b) { Set32(b, 24, 0); }, "sample rate 0"},
        {"absurd rate", [](auto& b) { Set32(b, 24, 5000000); }, "sample rate"},
        {"12-bit samples", [](auto& b) { Set16(b, 34, 12); }, "12 bits"},
        {"wrong block align", [](auto& b) { Set16(b, 32, 3); }, "block align"},
    };
    const auto good = MakeWav({1, 1, 48000, 16}, Pcm16({1, 2, 3, 4}));
    std::string error;
    // If the undamaged file were refused too, the rejections below would prove nothing about the
    // damage.
    ASSERT_NE(WavReader::Read(good, "Clip", 48000, error), nullptr) << error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto bytes = good;
        c.mutate(bytes);
        // Otherwise the message of the previous case could satisfy this one.
        error.clear();
        EXPECT_EQ(WavReader::Read(bytes, "Clip", 48000, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(WavReader, RefusesClipsLongerThanFiveMinutes) {
    // 301 s of 8 kHz 8-bit mono is only 2.4 MB on disk but would expand to over 100 MB.
    std::vector<std::uint8_t> data(8000 * 301, 128);
    std::string error;
    // One second over the limit. At 48 kHz it would be 301 * 48000 frames of two 4-byte floats,
    // 115,584,000 bytes.
    EXPECT_EQ(WavReader::Read(MakeWav({1, 1, 8000, 8}, data), "Long", 48000, error), nullptr);
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

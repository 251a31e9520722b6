/*
 * Turns the bytes of a WAV file into a stereo float clip at the requested rate. Read checks the
 * file header and walks the chunks; ParseFormat vets the format before a sample is touched, and
 * Decode and the frame arithmetic rely on those checks. The decoded frames then go through
 * Resample into the clip. A failed check leaves its reason in the error string and ends the read
 * with null.
 */
#include "engine/audio/WavReader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The lower bound also keeps the rate from being zero, since Read and Resample divide by it.
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;
constexpr double kMaxSeconds = 300.0;

// Builds the value from single bytes, lowest first, so neither alignment nor the host's byte order
// matters: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened to unsigned before its shift, because a top byte of 0x80 or more shifted by
// 24 would not fit a signed int.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Compares exactly four bytes, so short tags need their trailing space, as in "fmt ", and the
// caller must have four bytes to read.
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// Header fields as ParseFormat read them. Once it succeeds, code is plain PCM or float, the
// extensible code having been replaced.
struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// One sample of any supported encoding as a float in [-1, 1].
float Decode(const std::uint8_t* p, const Format& f) {
    if (f.code == kFormatFloat) {
        if (f.bits == 32) {
            std::uint32_t u = U32(p);
            float v;
            std::memcpy(&v, &u, sizeof v);
            // NaN and infinity become silence, since one such sample would spoil every sum it is
            // mixed into.
            return std::isfinite(v) ? v : 0.0f;
        }
        std::uint64_t u =
            static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
        double v;
        std::memcpy(&v, &u, sizeof v);
        return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    }
    // Each width is divided by the size of its most negative value, so 16-bit -32768 gives -1 and
    // 32767 falls just short of 1.
    switch (f.bits) {
        case 8:
            // Silence sits at 128: byte 0 gives -1, 128 gives 0 and 255 gives about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;  // 8-bit WAV is unsigned
        case 16:
            return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // Three bytes placed in the top of a 32-bit word; the arithmetic shift sign-extends.
            std::int32_t v = static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 8) |
                                                       (static_cast<std::uint32_t>(p[1]) << 16) |
                                                       (static_cast<std::uint32_t>(p[2]) << 24)) >>
                             8;
            // Bytes 00 00 80 become -8388608 after the shift, which gives -1.
            return v / 8388608.0f;
        }
        // ParseFormat lets through no other integer width than 32 here.
        default:
            return static_cast<std::int32_t>(U32(p)) / 2147483648.0f;
    }
}

// Reads fields at fixed offsets from p, so all of size must be readable; Read makes sure of that
// before calling.
std::optional<Format> ParseFormat(const std::uint8_t* p, std::uint32_t size, std::string& error) {
    if (size < 16) {
        error = fmt::format("fmt chunk is {0} bytes, needs at least 16", size);
        return std::nullopt;
    }
    Format f;
    f.code = U16(p);
    f.channels = U16(p + 2);
    // Capped so the cast cannot turn negative; a capped rate still fails the range check below.
    f.sampleRate = static_cast<int>(std::min<std::uint32_t>(U32(p + 4), 0x7fffffff));
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    if (f.code == kFormatExtensible) {
        // The real encoding is the first two bytes of the sub-format GUID.
        if (size < 40) {
            error = "extensible fmt chunk is too short";
            return std::nullopt;
        }
        f.code = U16(p + 24);
    }
    if (f.code != kFormatPcm && f.code != kFormatFloat) {
        error = fmt::format("unsupported encoding {0} (only PCM and float)", f.code);
        return std::nullopt;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = fmt::format("unsupported channel count {0} (only mono and stereo)", f.channels);
        return std::nullopt;
    }
    bool bitsOk = f.code == kFormatFloat
                      ? (f.bits == 32 || f.bits == 64)
                      : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!bitsOk) {
        error = fmt::format("unsupported sample size of {0} bits", f.bits);
        return std::nullopt;
    }
    if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate) {
        error = fmt::format("unsupported sample rate {0}", f.sampleRate);
        return std::nullopt;
    }
    // Stereo at 24 bits must give 2 * 24 / 8 = 6. With this held, the block size is never zero as
    // a divisor, and both samples of a frame lie inside its block.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = fmt::format("block align {0} does not match {1} channels of {2} bits", f.blockAlign,
                            f.channels, f.bits);
        return std::nullopt;
    }
    return f;
}

// Linear interpolation between neighbouring frames; good enough for game effects, which are
// mostly upsampled.
std::vector<float> Resample(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate == toRate || in.empty())
        return in;
    std::int64_t inFrames = static_cast<std::int64_t>(in.size() / 2);
    // The length in time is kept: 441 frames at 44100 become 480 at 48000.
    std::int64_t outFrames =
        static_cast<std::int64_t>(std::llround(static_cast<double>(inFrames) * toRate / fromRate));
    std::vector<float> out(static_cast<size_t>(outFrames) * 2);
    double step = static_cast<double>(fromRate) / toRate;
    for (std::int64_t i = 0; i < outFrames; ++i) {
        // Computed from i each time rather than summed up, so rounding errors do not build up over
        // a long clip.
        double pos = i * step;
        std::int64_t i0 = static_cast<std::int64_t>(pos);
        if (i0 >= inFrames)
            i0 = inFrames - 1;
        // The last input frame has no successor and is paired with itself, so the end holds its
        // value instead of reading past the buffer.
        std::int64_t i1 = std::min(i0 + 1, inFrames - 1);
        float t = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) {
            float a = in[static_cast<size_t>(i0 * 2 + c)];
            float b = in[static_cast<size_t>(i1 * 2 + c)];
            // Going from 44100 to 48000 the step is 0.91875, so output frame 1 takes 8.125% of
            // input frame 0 and 91.875% of frame 1.
            out[static_cast<size_t>(i * 2 + c)] = a + (b - a) * t;
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<AudioClip> WavReader::Read(std::span<const std::uint8_t> bytes, std::string name,
                                           int targetSampleRate, std::string& error) {
    error.clear();
    if (bytes.size() < 12) {
        error = "too short for a WAV header";
        return nullptr;
    }
    if (!Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }

    // Walk the chunks up to the real end of the data; the RIFF size is often wrong in the wild.
    std::optional<Format> format;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    size_t offset = 12;
    // Stops when no whole chunk header is left, so up to seven stray bytes at the end are ignored.
    while (offset + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + offset;
        std::uint32_t size = U32(chunk + 4);
        size_t bodyStart = offset + 8;
        // Compared with what remains rather than by adding to the offset; the loop condition keeps
        // bodyStart within the data, so the subtraction cannot wrap.
        if (size > bytes.size() - bodyStart) {
            error = fmt::format("chunk '{0}' runs past the end of the file",
                                std::string(reinterpret_cast<const char*>(chunk), 4));
            return nullptr;
        }
        if (Tag(chunk, "fmt ")) {
            format = ParseFormat(chunk + 8, size, error);
            if (!format)
                return nullptr;
        } else if (Tag(chunk, "data")) {
            data = chunk + 8;
            dataSize = size;
            // The first data chunk ends the walk, so a fmt chunk after it is not seen and the read
            // fails below.
            break;
        }
        // Chunks are padded to an even length.
        offset = bodyStart + size + (size & 1u);
    }
    if (!format) {
        error = "no fmt chunk before the sample data";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }

    const Format& f = *format;
    // An incomplete last frame is dropped: 10 bytes in blocks of 4 give 2 frames. An empty data
    // chunk gives an empty clip, not an error.
    std::int64_t frames = dataSize / static_cast<std::uint32_t>(f.blockAlign);
    // Checked before the sample buffer is allocated. At 48000 the limit is 14400000 frames, and
    // one more is refused.
    if (static_cast<double>(frames) / f.sampleRate > kMaxSeconds) {
        error = fmt::format("longer than {0} seconds", kMaxSeconds);
        return nullptr;
    }
    int bytesPerSample = f.bits / 8;
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    for (std::int64_t i = 0; i < frames; ++i) {
        const std::uint8_t* frame = data + i * f.blockAlign;
        float left = Decode(frame, f);
        float right = f.channels == 2 ? Decode(frame + bytesPerSample, f) : left;
        stereo[static_cast<size_t>(i * 2)] = left;
        stereo[static_cast<size_t>(i * 2 + 1)] = right;
    }
    return std::make_unique<AudioClip>(std::move(name), targetSampleRate,
                                       Resample(stereo, f.sampleRate, targetSampleRate));
}

}  // namespace engine::audio

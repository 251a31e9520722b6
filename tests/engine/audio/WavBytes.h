/*
 * Writes RIFF/WAVE bytes field by field, low byte first. MakeWav takes a layout and sample data
 * that is already encoded, by Pcm16 or Float32 for instance, and does not check that the two
 * agree. The Put functions append, while the Set functions overwrite bytes that must already
 * exist, to fill in a size afterwards or to damage a finished file.
 */
#pragma once
// Builds WAV files in memory for the audio tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audiotest {

// Tests fill this by position, as in {1, 2, 48000, 16}, so reordering the fields would change
// their meaning.
struct WavLayout {
    std::uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 48000;
    std::uint16_t bits = 16;
    std::uint16_t subFormat = 1;  // for the extensible header
};

inline void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
// Takes exactly four characters, hence the trailing space in "fmt ".
inline void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
inline void Set32(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xff;
}
inline void Set16(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
    b[at] = v & 0xff;
    b[at + 1] = (v >> 8) & 0xff;
}

/// A whole file: RIFF header, fmt chunk (16 bytes, or 40 when extensible), data chunk.
/// Plain files put the fmt fields at 20.. and the data size at 40, samples from 44.
inline std::vector<std::uint8_t> MakeWav(const WavLayout& w,
                                         const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    // Placeholder, overwritten at the end once the total length is known.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    bool ext = w.format == 0xFFFE;
    Put32(b, ext ? 40 : 16);
    std::uint16_t blockAlign = static_cast<std::uint16_t>(w.channels * w.bits / 8);
    Put16(b, w.format);
    Put16(b, w.channels);
    Put32(b, w.sampleRate);
    Put32(b, w.sampleRate * blockAlign);
    Put16(b, blockAlign);
    Put16(b, w.bits);
    if (ext) {
        // Counts the bytes after this field: 2 + 4 + 16 = 22. With the 16 plain bytes and this
        // field's own 2, that makes the 40 announced above.
        Put16(b, 22);  // extension size
        Put16(b, w.bits);
        Put32(b, 0);  // channel mask
        Put16(b, w.subFormat);
        const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), guidTail, guidTail + 14);
    }
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    // The RIFF size leaves out the tag and the size field itself: a 52-byte file stores 44.
    Set32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

inline std::vector<std::uint8_t> Pcm16(const std::vector<int>& samples) {
    std::vector<std::uint8_t> b;
    for (int s : samples) Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    return b;
}

inline std::vector<std::uint8_t> Float32(const std::vector<float>& samples) {
    std::vector<std::uint8_t> b;
    for (float s : samples) {
        // Copies the bit pattern; a cast would convert the value and turn 0.5 into 0.
        std::uint32_t u;
        std::memcpy(&u, &s, 4);
        Put32(b, u);
    }
    return b;
}

}  // namespace audiotest

// Synthesises the game's sound clips and writes them as 16-bit mono WAV files.
//
//   synth-audio [output-folder]      (default: assets/Audio)
//
// Everything is generated from code with a fixed seed, so a run always writes the same bytes.
// The sounds are kept soft: filtered noise and rounded waveforms, no content that only
// shrieks, short fades at the edges so nothing clicks. Loops are rendered so their end runs
// straight into their start.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Samples = std::vector<float>;

// ---------------------------------------------------------------------------------------------
// Building blocks

// Small deterministic generator; the standard distributions differ between libraries.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    std::uint32_t NextBits() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(NextBits() >> 8) / 16777216.0f; }
    /// Uniform in [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }

private:
    std::uint32_t _state;
};

float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Exponential glide from `from` to `to` with time constant `tau`.
float Glide(float from, float to, float t, float tau) {
    return to + (from - to) * std::exp(-t / tau);
}

// Attack ramp then exponential decay.
float Pluck(float t, float attack, float tau) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Linear attack, hold, linear release; zero outside [0, length].
float Gate(float t, float attack, float length, float release) {
    if (t < 0 || t > length)
        return 0;
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float r = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
    return std::min(a, r);
}

// Band-limited step correction for the saw and pulse oscillators.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

struct Saw {
    float phase = 0;
    float Next(float hz, float rate) {
        float dt = std::min(hz / rate, 0.5f);
        float v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        phase += dt;
        if (phase >= 1.0f)
            phase -= 1.0f;
        return v;
    }
};

struct Pulse {
    float phase = 0;
    float Next(float hz, float rate, float width = 0.5f) {
        float dt = std::min(hz / rate, 0.5f);
        float v = phase < width ? 1.0f : -1.0f;
        v += PolyBlep(phase, dt);
        float shifted = phase + 1.0f - width;
        if (shifted >= 1.0f)
            shifted -= 1.0f;
        v -= PolyBlep(shifted, dt);
        phase += dt;
        if (phase >= 1.0f)
            phase -= 1.0f;
        return v;
    }
};

struct Sine {
    float phase = 0;
    float Next(float hz, float rate) {
        float v = std::sin(kTwoPi * phase);
        phase += hz / rate;
        phase -= std::floor(phase);
        return v;
    }
};

struct Triangle {
    float phase = 0;
    float Next(float hz, float rate) {
        float v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        phase += hz / rate;
        phase -= std::floor(phase);
        return v;
    }
};

// Second-order filter (the usual cookbook forms); coefficients may change every sample.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Set(float nb0, float nb1, float nb2, float a0, float na1, float na2) {
        b0 = nb0 / a0;
        b1 = nb1 / a0;
        b2 = nb2 / a0;
        a1 = na1 / a0;
        a2 = na2 / a0;
    }
    void Lowpass(float hz, float q, float rate) {
        float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
        float alpha = std::sin(w) / (2 * q), c = std::cos(w);
        Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    void Highpass(float hz, float q, float rate) {
        float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
        float alpha = std::sin(w) / (2 * q), c = std::cos(w);
        Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // Full gain at the centre.
    void Bandpass(float hz, float q, float rate) {
        float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
        float alpha = std::sin(w) / (2 * q), c = std::cos(w);
        Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
    float Process(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct OnePole {
    float a = 0, z = 0;
    void Lowpass(float hz, float rate) { a = std::exp(-kTwoPi * hz / rate); }
    float Process(float x) { return z = x + a * (z - x); }
};

// Slowly wandering value in [-1, 1]: noise through a heavy lowpass, rescaled.
struct Wander {
    Rng rng;
    OnePole lp1, lp2;
    Wander(std::uint32_t seed, float hz, float rate) : rng(seed) {
        lp1.Lowpass(hz, rate);
        lp2.Lowpass(hz, rate);
    }
    float Next() { return std::clamp(lp2.Process(lp1.Process(rng.Signed())) * 8.0f, -1.0f, 1.0f); }
};

// A small room: parallel damped combs into two allpasses.
class Reverb {
public:
    Reverb(float rate, float roomSeconds, float damping) {
        const float combs[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
        for (float d : combs)
            _combs.push_back(Comb(static_cast<int>(d * rate), roomSeconds, d, damping));
        _allpasses.push_back(Allpass(static_cast<int>(0.005f * rate)));
        _allpasses.push_back(Allpass(static_cast<int>(0.0017f * rate)));
    }
    float Process(float x) {
        float y = 0;
        for (auto& c : _combs) y += c.Process(x);
        y *= 0.25f;
        for (auto& a : _allpasses) y = a.Process(y);
        return y;
    }

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float feedback, damp, store = 0;
        Comb(int length, float roomSeconds, float delaySeconds, float damping)
            : line(static_cast<size_t>(std::max(1, length))),
              // Decay of 60 dB over roomSeconds.
              feedback(std::pow(10.0f, -3.0f * delaySeconds / roomSeconds)),
              damp(damping) {}
        float Process(float x) {
            float y = line[at];
            store = y + damp * (store - y);
            line[at] = x + store * feedback;
            at = (at + 1) % line.size();
            return y;
        }
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
        explicit Allpass(int length) : line(static_cast<size_t>(std::max(1, length))) {}
        float Process(float x) {
            float delayed = line[at];
            float y = delayed - 0.5f * x;
            line[at] = x + 0.5f * delayed;
            at = (at + 1) % line.size();
            return y;
        }
    };
    std::vector<Comb> _combs;
    std::vector<Allpass> _allpasses;
};

// ---------------------------------------------------------------------------------------------
// Finishing

struct Clip {
    std::string file;
    int rate;
    Samples samples;
    bool loops = false;
};

Samples Render(float seconds, int rate, const std::function<float(float t)>& voice) {
    Samples out(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < out.size(); ++i) out[i] = voice(static_cast<float>(i) / rate);
    return out;
}

// High-pass at 25 Hz. For loops the filter first runs once round the buffer, so it has
// settled into the loop's own signal and the start joins the end.
void RemoveDc(Samples& s, int rate, bool wrap = false) {
    Biquad hp;
    hp.Highpass(25.0f, 0.707f, static_cast<float>(rate));
    if (wrap) {
        for (float v : s) hp.Process(v);
    }
    for (float& v : s) v = hp.Process(v);
}

void FadeEdges(Samples& s, int rate, float inSeconds, float outSeconds) {
    size_t in = std::min(s.size(), static_cast<size_t>(inSeconds * rate));
    size_t out = std::min(s.size(), static_cast<size_t>(outSeconds * rate));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Normalize(Samples& s, float peak) {
    float max = 0;
    for (float v : s) max = std::max(max, std::fabs(v));
    if (max <= 0)
        return;
    for (float& v : s) v *= peak / max;
}

// Adds a room tail. For loops the tail of the end wraps into the start: the buffer is run
// through the reverb twice and the second pass kept, so the room is already full at the start.
void AddRoom(Samples& s, int rate, float roomSeconds, float wet, bool wrap) {
    Reverb room(static_cast<float>(rate), roomSeconds, 0.4f);
    Samples dry = s;
    if (wrap) {
        for (float v : dry) room.Process(v);
    }
    for (size_t i = 0; i < s.size(); ++i) s[i] = dry[i] + wet * room.Process(dry[i]);
}

// Folds the extra rendered tail [length, end) back over the start with a crossfade, so the
// clip's last sample runs on into its first.
void CloseLoop(Samples& s, size_t length) {
    size_t fade = s.size() - length;
    for (size_t i = 0; i < fade; ++i) {
        float t = static_cast<float>(i) / fade;
        // Equal-power crossfade for noise-like material.
        s[i] = s[i] * std::sin(0.5f * kPi * t) + s[length + i] * std::cos(0.5f * kPi * t);
    }
    s.resize(length);
}

bool WriteWav(const std::filesystem::path& path, const Clip& clip) {
    std::vector<std::uint8_t> b;
    auto put16 = [&](std::uint32_t v) {
        b.push_back(v & 0xff);
        b.push_back((v >> 8) & 0xff);
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(clip.rate));
    put32(static_cast<std::uint32_t>(clip.rate * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float v : clip.samples) {
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

// One-shot effects: DC out, soft edges, set level.
Clip Effect(std::string file, int rate, Samples s, float peak, float fadeIn = 0.002f,
            float fadeOut = 0.02f) {
    RemoveDc(s, rate);
    Normalize(s, peak);
    FadeEdges(s, rate, fadeIn, fadeOut);
    return {std::move(file), rate, std::move(s), false};
}

// ---------------------------------------------------------------------------------------------
// The clips

constexpr int kFull = 22050;  // bright, short effects
constexpr int kLow = 16000;   // effects and music with little above 7 kHz

// A rounded pistol crack: a falling-cutoff noise burst with a mid-range pop (what a phone
// speaker can carry), a low thump under it and a short room.
Clip Shot() {
    const int rate = kFull;
    Rng rng(11);
    Biquad body, pop, tail;
    pop.Bandpass(900.0f, 1.2f, rate);
    tail.Lowpass(1100.0f, 0.7f, rate);
    Sine thump;
    Samples s = Render(0.24f, rate, [&](float t) {
        float n = rng.Signed();
        body.Lowpass(Glide(5000.0f, 1200.0f, t, 0.04f), 0.8f, rate);
        float crack = body.Process(n) * Pluck(t, 0.0008f, 0.03f);
        float mid = pop.Process(n) * Pluck(t, 0.001f, 0.045f);
        float low = thump.Next(Glide(180.0f, 60.0f, t, 0.03f), rate) * Pluck(t, 0.001f, 0.05f);
        float room = tail.Process(n) * Pluck(t, 0.01f, 0.07f);
        // A touch of saturation gives the burst its punch without raising the peak.
        return std::tanh(1.6f * (0.9f * crack + 1.6f * mid + 0.5f * low + 0.3f * room));
    });
    return Effect("Shot.wav", rate, std::move(s), 0.72f, 0.0005f, 0.03f);
}

// A steady roaring flame: band-limited noise with a wandering level and a few soft crackles;
// seamless loop.
Clip Flame() {
    const int rate = kLow;
    const float length = 1.2f, extra = 0.25f;
    Rng rng(23), crackles(29);
    Biquad roar, rumble, crackleTone;
    roar.Bandpass(650.0f, 0.6f, rate);
    rumble.Lowpass(220.0f, 0.7f, rate);
    crackleTone.Bandpass(1800.0f, 1.5f, rate);
    Wander level(31, 3.0f, rate), tone(37, 1.5f, rate);
    float crackle = 0;
    Biquad colour;
    Samples s = Render(length + extra, rate, [&](float) {
        float n = rng.Signed();
        colour.Lowpass(1500.0f + 600.0f * tone.Next(), 0.7f, rate);
        float body = colour.Process(roar.Process(n) * 1.2f + rumble.Process(n) * 1.6f);
        if (crackles.Unit() < 0.0025f)
            crackle = 0.8f + 0.4f * crackles.Unit();
        crackle *= 0.985f;
        float pop = crackleTone.Process(crackles.Signed() * crackle);
        return body * (0.8f + 0.2f * level.Next()) + 0.35f * pop;
    });
    RemoveDc(s, rate);
    CloseLoop(s, static_cast<size_t>(length * rate));
    Normalize(s, 0.5f);
    return {"Flame.wav", rate, std::move(s), true};
}

struct GroanShape {
    float basePitch;                     // Hz
    std::array<float, 3> pitchCurve;     // multipliers at start, middle, end
    std::array<float, 3> firstFormant;   // Hz at start, middle, end
    std::array<float, 3> secondFormant;  // Hz at start, middle, end
    float length;
    std::uint32_t seed;
};

// A throaty moan: a buzzing low voice with wobble and breath, shaped by two moving vowel
// resonances.
Clip Groan(std::string file, const GroanShape& g) {
    const int rate = kLow;
    Rng breath(g.seed);
    Wander jitter(g.seed + 1, 6.0f, rate), rough(g.seed + 2, 40.0f, rate);
    Saw voice;
    Sine vibrato;
    Biquad f1, f2, f3, nasal, soften;
    soften.Lowpass(3000.0f, 0.7f, rate);
    auto curve = [&](const std::array<float, 3>& c, float t) {
        float x = t / g.length;
        return x < 0.5f ? c[0] + (c[1] - c[0]) * (x * 2) : c[1] + (c[2] - c[1]) * (x * 2 - 1);
    };
    Samples s = Render(g.length, rate, [&](float t) {
        float pitch = g.basePitch * curve(g.pitchCurve, t) *
                      (1.0f + 0.025f * vibrato.Next(4.5f, rate) + 0.03f * jitter.Next());
        float source =
            voice.Next(pitch, rate) * (0.85f + 0.15f * rough.Next()) + 0.25f * breath.Signed();
        f1.Bandpass(curve(g.firstFormant, t), 4.0f, rate);
        f2.Bandpass(curve(g.secondFormant, t), 5.0f, rate);
        f3.Bandpass(2500.0f, 8.0f, rate);
        nasal.Lowpass(300.0f, 0.7f, rate);
        float vowel = 1.3f * f1.Process(source) + 0.9f * f2.Process(source) +
                      0.15f * f3.Process(source) + 0.12f * nasal.Process(source);
        float swell = Gate(t, 0.18f, g.length, 0.35f);
        return soften.Process(vowel) * swell * swell;
    });
    return Effect(std::move(file), rate, std::move(s), 0.62f, 0.01f, 0.05f);
}

// A blunt impact: a short falling thud with a puff of low noise.
Clip Hit() {
    const int rate = kLow;
    Rng rng(41);
    Sine thud;
    Biquad puff, squelch;
    puff.Lowpass(2500.0f, 0.7f, rate);
    squelch.Bandpass(520.0f, 1.4f, rate);
    Samples s = Render(0.18f, rate, [&](float t) {
        float n = rng.Signed();
        float low = thud.Next(Glide(280.0f, 110.0f, t, 0.025f), rate) * Pluck(t, 0.001f, 0.045f);
        float knock = puff.Process(n) * Pluck(t, 0.0005f, 0.012f);
        float body = squelch.Process(n) * Pluck(t, 0.003f, 0.04f);
        return std::tanh(1.5f * (0.5f * low + 1.0f * knock + 2.6f * body));
    });
    return Effect("Hit.wav", rate, std::move(s), 0.7f, 0.0005f, 0.03f);
}

// A small bell-like voice: a sine with a few soft, faster-decaying harmonics.
float Bell(float t, float hz, float tau) {
    if (t < 0)
        return 0;
    float env = Pluck(t, 0.003f, tau);
    float v = std::sin(kTwoPi * hz * t) +
              0.35f * std::sin(kTwoPi * 2.0f * hz * t) * std::exp(-t / (tau * 0.5f)) +
              0.12f * std::sin(kTwoPi * 3.01f * hz * t) * std::exp(-t / (tau * 0.3f));
    return v * env;
}

// The classic two-note pick-up, an octave lower than usual and with a round tone.
Clip CoinPickup() {
    const int rate = kFull;
    const float first = MidiToHz(76), second = MidiToHz(83);  // E5 then B5
    Samples s = Render(0.34f, rate, [&](float t) {
        float a = t < 0.075f ? Bell(t, first, 0.08f) * Gate(t, 0.0f, 0.075f, 0.01f) : 0.0f;
        return a + 1.1f * Bell(t - 0.07f, second, 0.09f);
    });
    Biquad soften;
    soften.Lowpass(5000.0f, 0.7f, rate);
    for (float& v : s) v = soften.Process(v);
    return Effect("CoinPickup.wav", rate, std::move(s), 0.5f, 0.002f, 0.04f);
}

// Paying in: a mechanical clack, then two quick bell strikes a fourth apart.
Clip PayIn() {
    const int rate = kFull;
    Rng rng(53);
    Biquad clack, clackLow;
    clack.Bandpass(2200.0f, 1.2f, rate);
    clackLow.Bandpass(700.0f, 1.5f, rate);
    Samples s = Render(0.5f, rate, [&](float t) {
        float n = rng.Signed();
        float mech = (clack.Process(n) * 0.7f + clackLow.Process(n)) * Pluck(t, 0.0005f, 0.008f) +
                     0.5f * clackLow.Process(n) * Pluck(t - 0.035f, 0.0005f, 0.006f);
        float bells =
            Bell(t - 0.05f, MidiToHz(76), 0.16f) + 0.9f * Bell(t - 0.12f, MidiToHz(81), 0.2f);
        return 0.8f * mech + 0.55f * bells;
    });
    AddRoom(s, rate, 0.6f, 0.18f, false);
    return Effect("PayIn.wav", rate, std::move(s), 0.55f, 0.0005f, 0.05f);
}

// A friendly double beep of two reedy tones a major third apart, through a horn-like resonance.
Clip CarHorn() {
    const int rate = kLow;
    Pulse low, high;
    Biquad horn, soften;
    horn.Bandpass(900.0f, 0.9f, rate);
    soften.Lowpass(2200.0f, 0.7f, rate);
    const float beeps[][2] = {{0.0f, 0.22f}, {0.3f, 0.34f}};
    Samples s = Render(0.68f, rate, [&](float t) {
        float gate = 0;
        for (const auto& b : beeps) gate += Gate(t - b[0], 0.012f, b[1], 0.04f);
        float tone = low.Next(370.0f, rate, 0.4f) + 0.8f * high.Next(466.0f, rate, 0.4f);
        float shaped = 0.6f * horn.Process(tone) + 0.25f * tone;
        return soften.Process(shaped) * gate;
    });
    return Effect("CarHorn.wav", rate, std::move(s), 0.55f, 0.002f, 0.03f);
}

// A rising three-note chime when a car is filled up.
Clip RefuelChime() {
    const int rate = kFull;
    const float notes[] = {MidiToHz(72), MidiToHz(76), MidiToHz(79)};  // C5 E5 G5
    Samples s = Render(0.85f, rate, [&](float t) {
        float v = 0;
        for (int i = 0; i < 3; ++i)
            v += Bell(t - 0.11f * i, notes[i], 0.28f) * (i == 2 ? 1.1f : 0.9f);
        return v;
    });
    Biquad soften;
    soften.Lowpass(4500.0f, 0.7f, rate);
    for (float& v : s) v = soften.Process(v);
    AddRoom(s, rate, 0.9f, 0.2f, false);
    return Effect("RefuelChime.wav", rate, std::move(s), 0.55f, 0.002f, 0.08f);
}

// A soft wooden tick for buttons.
Clip ButtonClick() {
    const int rate = kFull;
    Rng rng(67);
    Sine tock;
    Biquad tick;
    tick.Bandpass(2500.0f, 1.0f, rate);
    Samples s = Render(0.06f, rate, [&](float t) {
        float body = tock.Next(Glide(1100.0f, 650.0f, t, 0.01f), rate) * Pluck(t, 0.0005f, 0.009f);
        float edge = tick.Process(rng.Signed()) * Pluck(t, 0.0002f, 0.002f);
        return body + 0.5f * edge;
    });
    return Effect("ButtonClick.wav", rate, std::move(s), 0.42f, 0.0003f, 0.015f);
}

// The sting when the wall falls: a muted brass voice sliding down four steps, the last one
// long and wavering, over a low minor chord.
Clip LostSting() {
    const int rate = kLow;
    const float length = 2.2f;
    struct Note {
        float start, length, midi;
    };
    const Note notes[] = {
        {0.0f, 0.3f, 55}, {0.32f, 0.3f, 54}, {0.64f, 0.3f, 53}, {0.96f, 1.1f, 52}};
    Saw brass;
    Sine wobble;
    Biquad mute, chordFilter;
    chordFilter.Lowpass(900.0f, 0.7f, rate);
    Triangle c1, c2, c3;
    Samples s = Render(length, rate, [&](float t) {
        float pitch = 0, env = 0, open = 0;
        for (const Note& n : notes) {
            float local = t - n.start;
            if (local < 0 || local > n.length)
                continue;
            pitch = MidiToHz(n.midi);
            bool last = &n == &notes[3];
            if (last)
                pitch *= 1.0f + 0.012f * wobble.Next(5.0f, rate) * std::min(1.0f, local / 0.3f);
            if (last)
                pitch *= 1.0f - 0.03f * std::max(0.0f, local - 0.6f);
            env = Gate(local, 0.03f, n.length, last ? 0.5f : 0.05f);
            // The "wah": the mute opens over each note.
            open = 1.0f - std::exp(-local / 0.12f);
        }
        float voice = 0;
        if (env > 0) {
            mute.Lowpass(350.0f + 1100.0f * open, 1.4f, rate);
            voice = mute.Process(brass.Next(pitch, rate)) * env;
        } else {
            mute.Process(0);
        }
        float chordEnv = Gate(t - 0.9f, 0.25f, length - 0.9f, 0.9f);
        float chord =
            chordFilter.Process(c1.Next(MidiToHz(40), rate) + 0.8f * c2.Next(MidiToHz(43), rate) +
                                0.7f * c3.Next(MidiToHz(47), rate)) *
            chordEnv;
        return 0.9f * voice + 0.35f * chord;
    });
    AddRoom(s, rate, 1.2f, 0.22f, false);
    return Effect("LostSting.wav", rate, std::move(s), 0.65f, 0.003f, 0.2f);
}

// The background tune: four bars in A minor at 160 beats a minute (Am, F, C, G) with a driving
// bass, a soft pad, a plucked hook and light drums. Every voice writes into a circular buffer,
// so notes ringing past the end come round at the start and the loop has no seam.
Clip BackgroundTune() {
    const int rate = kLow;
    const float beat = 60.0f / 160.0f, eighth = beat / 2;
    const int bars = 4;
    const size_t length = static_cast<size_t>(std::lround(bars * 4 * beat * rate));
    Samples mix(length, 0.0f);
    auto place = [&](float start, float seconds, const std::function<float(float)>& voice,
                     float gain) {
        size_t from = static_cast<size_t>(std::lround(start * rate));
        size_t count = static_cast<size_t>(seconds * rate);
        for (size_t i = 0; i < count; ++i)
            mix[(from + i) % length] += gain * voice(static_cast<float>(i) / rate);
    };

    // Roots of the four chords, and the triads as MIDI notes.
    const int roots[bars] = {45, 41, 48, 43};  // A2 F2 C3 G2
    const int triads[bars][3] = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}};

    // Bass: eighth notes with octave jumps, a plucked, filtered saw.
    const int bassPattern[8] = {0, 0, 12, 0, 0, 7, 12, 7};
    for (int bar = 0; bar < bars; ++bar) {
        for (int e = 0; e < 8; ++e) {
            float hz = MidiToHz(static_cast<float>(roots[bar] + bassPattern[e]));
            auto saw = std::make_shared<Saw>();
            auto lp = std::make_shared<Biquad>();
            place((bar * 8 + e) * eighth, eighth * 1.2f,
                  [=](float t) {
                      lp->Lowpass(420.0f + 1000.0f * std::exp(-t / 0.05f), 1.1f, rate);
                      return lp->Process(saw->Next(hz, rate)) *
                             Gate(t, 0.004f, eighth * 1.2f, 0.03f) *
                             (0.6f + 0.4f * std::exp(-t / 0.1f));
                  },
                  0.34f);
        }
    }

    // Pad: the triad a bar long, slow in and out, two slightly detuned triangles per note.
    for (int bar = 0; bar < bars; ++bar) {
        for (int n = 0; n < 3; ++n) {
            float hz = MidiToHz(static_cast<float>(triads[bar][n]));
            auto a = std::make_shared<Triangle>(), b = std::make_shared<Triangle>();
            auto lp = std::make_shared<OnePole>();
            lp->Lowpass(1200.0f, rate);
            place(
                bar * 4 * beat, 4 * beat + 0.3f,
                [=](float t) {
                    float v = a->Next(hz * 0.997f, rate) + b->Next(hz * 1.003f, rate);
                    return lp->Process(v) * Gate(t, 0.25f, 4 * beat + 0.3f, 0.5f);
                },
                0.06f);
        }
    }

    // The hook: (start eighth, length in eighths, MIDI note).
    struct Note {
        int start, length, midi;
    };
    const Note hook[] = {
        {0, 2, 76},  {2, 2, 81},  {4, 1, 79},  {5, 2, 76},  {7, 1, 74},   // over Am
        {8, 2, 72},  {10, 2, 77}, {12, 1, 76}, {13, 2, 72}, {15, 1, 69},  // over F
        {16, 2, 72}, {18, 2, 76}, {20, 1, 79}, {21, 2, 76}, {23, 1, 72},  // over C
        {24, 2, 74}, {26, 2, 79}, {28, 2, 71}, {30, 2, 74},               // over G, back to E
    };
    for (const Note& n : hook) {
        float hz = MidiToHz(static_cast<float>(n.midi));
        float seconds = n.length * eighth;
        auto tri = std::make_shared<Triangle>();
        auto sine = std::make_shared<Sine>();
        auto lp = std::make_shared<Biquad>();
        place(
            n.start * eighth, seconds + 0.25f,
            [=](float t) {
                lp->Lowpass(1200.0f + 2200.0f * std::exp(-t / 0.08f), 0.8f, rate);
                float v = 0.7f * tri->Next(hz, rate) +
                          0.5f * sine->Next(hz * 2.0f, rate) * std::exp(-t / 0.05f);
                return lp->Process(v) * Pluck(t, 0.003f, 0.22f) *
                       Gate(t, 0.0f, seconds + 0.25f, 0.08f);
            },
            0.36f);
    }

    // Drums: kick on one and three, snare on two and four, soft hats on the off-beats, and a
    // little kick pickup at the end of the last bar.
    Rng noise(71);
    auto kick = [&](float start, float gain) {
        auto s = std::make_shared<Sine>();
        auto click = std::make_shared<Biquad>();
        click->Bandpass(1200.0f, 0.9f, rate);
        auto rng = std::make_shared<Rng>(noise.NextBits());
        // The click on top lets the kick be heard on small speakers that drop the low end.
        place(
            start, 0.3f,
            [=](float t) {
                return s->Next(Glide(150.0f, 50.0f, t, 0.03f), rate) * Pluck(t, 0.001f, 0.09f) +
                       0.5f * click->Process(rng->Signed()) * Pluck(t, 0.0005f, 0.006f);
            },
            gain);
    };
    auto snare = [&](float start) {
        auto bp = std::make_shared<Biquad>();
        bp->Bandpass(1700.0f, 0.8f, rate);
        auto body = std::make_shared<Sine>();
        auto rng = std::make_shared<Rng>(noise.NextBits());
        place(
            start, 0.25f,
            [=](float t) {
                return bp->Process(rng->Signed()) * Pluck(t, 0.001f, 0.06f) +
                       0.6f * body->Next(Glide(240.0f, 170.0f, t, 0.02f), rate) *
                           Pluck(t, 0.001f, 0.04f);
            },
            0.22f);
    };
    auto hat = [&](float start) {
        auto hp = std::make_shared<Biquad>();
        hp->Bandpass(5500.0f, 1.2f, rate);
        auto rng = std::make_shared<Rng>(noise.NextBits());
        place(
            start, 0.06f,
            [=](float t) { return hp->Process(rng->Signed()) * Pluck(t, 0.0005f, 0.012f); }, 0.09f);
    };
    for (int bar = 0; bar < bars; ++bar) {
        float at = bar * 4 * beat;
        kick(at, 0.55f);
        kick(at + 2 * beat, 0.55f);
        snare(at + beat);
        snare(at + 3 * beat);
        for (int e = 1; e < 8; e += 2) hat(at + e * eighth);
    }
    kick((bars * 8 - 1) * eighth, 0.35f);

    AddRoom(mix, rate, 0.8f, 0.12f, true);
    RemoveDc(mix, rate, true);
    Normalize(mix, 0.6f);
    return {"BackgroundTune.wav", rate, std::move(mix), true};
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : "assets/Audio";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "synth-audio: cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    std::vector<Clip> clips;
    clips.push_back(Shot());
    clips.push_back(Flame());
    clips.push_back(
        Groan("ZombieGroan1.wav",
              {92.0f, {1.0f, 1.08f, 0.82f}, {520, 720, 560}, {900, 1150, 850}, 1.0f, 101}));
    clips.push_back(
        Groan("ZombieGroan2.wav",
              {78.0f, {0.95f, 0.9f, 1.05f}, {600, 480, 650}, {1050, 800, 1100}, 1.15f, 202}));
    clips.push_back(
        Groan("ZombieGroan3.wav",
              {105.0f, {1.1f, 0.92f, 0.7f}, {700, 620, 420}, {1200, 1000, 760}, 0.85f, 303}));
    clips.push_back(Hit());
    clips.push_back(CoinPickup());
    clips.push_back(PayIn());
    clips.push_back(CarHorn());
    clips.push_back(RefuelChime());
    clips.push_back(ButtonClick());
    clips.push_back(LostSting());
    clips.push_back(BackgroundTune());

    std::uintmax_t total = 0;
    for (const Clip& clip : clips) {
        std::filesystem::path path = folder / clip.file;
        if (!WriteWav(path, clip)) {
            std::fprintf(stderr, "synth-audio: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::uintmax_t bytes = std::filesystem::file_size(path, ec);
        total += bytes;
        std::printf("%-20s %6.2f s %6d Hz %7ju bytes%s\n", clip.file.c_str(),
                    static_cast<double>(clip.samples.size()) / clip.rate, clip.rate, bytes,
                    clip.loops ? "  (loop)" : "");
    }
    std::printf("%zu clips, %ju bytes in all\n", clips.size(), total);
    return 0;
}

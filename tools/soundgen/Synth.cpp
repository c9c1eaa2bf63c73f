/*
 * Builds each clip as a buffer of doubles from sines, a sawtooth and noise, then converts it to
 * 16-bit samples. Synthesize seeds one generator from the clip's name, takes a pitch factor from
 * the name's last character and hands both to the recipe for the clip's kind. The finish step then
 * fades the end and brings the peak to a common level, whatever level the recipe reached. A recipe
 * draws all its choices and noise from that one random stream, so adding, dropping or moving a
 * draw changes everything drawn after it.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRate = kSampleRate;

// Small seeded generator: the same name always gives the same sound.
class Rng {
public:
    explicit Rng(std::string_view seed) {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (char c : seed) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
        // A xorshift state of zero would stay zero forever, so a zero hash is replaced by 1.
        state_ = hash == 0 ? 1 : hash;
    }
    // Uniform in [0, 1).
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state is below 2^32, so the quotient stays under 1. Callers rely on that when they
        // scale it to an array index.
        return state_ / 4294967296.0;
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }
    double Noise() { return Next() * 2 - 1; }

private:
    std::uint32_t state_;
};

using Buffer = std::vector<double>;

Buffer silence(double seconds) {
    return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// MIDI note numbers, fractions allowed: 69 gives 440 Hz, 81 gives 880 Hz, 57 gives 220 Hz.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// A trailing digit lifts the pitch two semitones per step.
double transpose(std::string_view name) {
    // Only the last character counts: "pop3" gives 2^(6/12), about 1.41, while "pop12" is lifted
    // by its 2 alone, about 1.26. A final 0 leaves the pitch as it is.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return 1;
    return std::pow(2.0, 2.0 * (name.back() - '0') / 12);
}

// Resonant band-pass (state-variable filter) for shaping noise.
class BandPass {
public:
    double Process(double input, double centre, double q) {
        // The centre is held at a sixth of the rate, 3675 Hz, where f reaches 2 * sin(pi / 6) = 1.
        // Larger steps would bring this kind of filter near the point where it blows up.
        const double f = 2 * std::sin(std::numbers::pi * std::min(centre, kRate / 6) / kRate);
        low_ += f * band_;
        const double high = input - low_ - band_ / q;
        band_ += f * high;
        return band_;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

// A tone of a few harmonics with a short attack and exponential decay, added into `out`
// from `start` for `length` seconds.
void addNote(Buffer& out, double start, double length, double hz, double decay,
             std::span<const double> harmonics, double gain) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    // Samples are added, so notes may overlap, and a note running past the buffer is cut off
    // there.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.005);
        // The release reaches zero at `length` however slow the decay is, so a note that is still
        // loud doesn't stop with a click.
        const double release = std::min(1.0, (length - t) / 0.01);
        double value = 0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            value += harmonics[h] * std::sin(kTwoPi * hz * static_cast<double>(h + 1) * t);
        }
        // `decay` is a time constant in seconds: after that long the note is down to about 37%.
        out[first + i] += gain * value * attack * release * std::exp(-t / decay);
    }
}

Buffer click(Rng& rng, double pitch) {
    Buffer out = silence(rng.Range(0.05, 0.08));
    const double hz = rng.Range(1800, 3200) * pitch;
    const double body = rng.Range(0.006, 0.012);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = (0.7 * std::sin(kTwoPi * hz * t) + 0.3 * rng.Noise()) * std::exp(-t / body);
    }
    return out;
}

Buffer crack(Rng& rng, double pitch) {
    Buffer out = silence(rng.Range(0.18, 0.3));
    const double centre = rng.Range(1200, 3000) * pitch;
    // Gives 2, 3 or 4 bursts, which fits the five slots of `starts`.
    const int bursts = 2 + static_cast<int>(rng.Next() * 3);
    std::array<double, 5> starts{};
    // The first burst opens the sound at once. The others needn't be in order, since each is
    // checked against its own start and overlapping ones add up.
    for (int b = 0; b < bursts; ++b) starts[b] = b == 0 ? 0 : rng.Range(0.01, 0.12);
    BandPass filter;
    const double thump = rng.Range(110, 180);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double env = 0;
        for (int b = 0; b < bursts; ++b) {
            if (t >= starts[b]) env += std::exp(-(t - starts[b]) / 0.02);
        }
        // The noise is shaped before it is filtered, so the filter rings on a little after each
        // burst.
        const double grit = filter.Process(rng.Noise() * env, centre, 2.5);
        out[i] = grit + 0.6 * std::sin(kTwoPi * thump * t) * std::exp(-t / 0.03);
    }
    return out;
}

Buffer pop(Rng& rng, double pitch) {
    Buffer out = silence(rng.Range(0.12, 0.22));
    const double from = rng.Range(220, 420) * pitch;
    const double to = from * rng.Range(2.0, 3.5);
    const double sweep = rng.Range(0.03, 0.06);
    const double decay = rng.Range(0.035, 0.06);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = to + (from - to) * std::exp(-t / sweep);
        // The phase is summed step by step because the pitch moves. With sin(kTwoPi * hz * t),
        // each new hz would apply to all the time already passed and bend the sweep.
        phase += kTwoPi * hz / kRate;
        out[i] = std::sin(phase) * std::min(1.0, t / 0.003) * std::exp(-t / decay);
    }
    return out;
}

Buffer chime(Rng& rng, double pitch) {
    const double length = rng.Range(0.45, 0.62);
    Buffer out = silence(length);
    const double hz = rng.Range(650, 1250) * pitch;
    // Bell-like partials: not whole multiples, so it rings instead of buzzing.
    const std::array<double, 3> ratios{1.0, rng.Range(2.7, 3.0), rng.Range(5.2, 5.6)};
    const double decay = rng.Range(0.12, 0.22);
    auto strike = [&](double start, double base, double gain) {
        for (std::size_t i = static_cast<std::size_t>(start * kRate); i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate - start;
            double value = 0;
            for (std::size_t p = 0; p < ratios.size(); ++p) {
                // Partial p is p + 1 times weaker and dies p + 1 times faster, so the strike
                // starts bright and ends on its lowest tone.
                value += std::sin(kTwoPi * base * ratios[p] * t) * std::exp(-t * (p + 1) / decay) /
                         static_cast<double>(p + 1);
            }
            out[i] += gain * value * std::min(1.0, t / 0.002);
        }
    };
    strike(0, hz, 1);
    // Six clips in ten get a second, softer strike a fifth higher, which rings over the first.
    if (rng.Next() < 0.6) strike(rng.Range(0.07, 0.12), hz * 1.5, 0.8);
    return out;
}

Buffer whoosh(Rng& rng, double pitch) {
    const double length = rng.Range(0.35, 0.6);
    Buffer out = silence(length);
    const bool rising = rng.Next() < 0.6;
    const double low = rng.Range(250, 500) * pitch;
    const double high = rng.Range(2200, 3400) * pitch;
    BandPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        const double along = rising ? x : 1 - x;
        // Moves by equal musical intervals rather than equal hertz: from 400 to 2500 Hz, the
        // halfway point is 1000 Hz.
        const double centre = low * std::pow(high / low, along);
        // Zero at the start, full in the middle and back near zero at the end.
        const double env = std::pow(std::sin(std::numbers::pi * x), 2);
        out[i] = filter.Process(rng.Noise(), centre, 3.0) * env;
    }
    return out;
}

// Notes given in semitones above a root, each `step` seconds long, the last held.
Buffer arpeggio(Rng& rng, double pitch, std::span<const int> steps, double step, double hold,
                double glide) {
    const double length = step * static_cast<double>(steps.size() - 1) + hold;
    Buffer out = silence(length);
    const double root = midiToHz(rng.Range(64, 70)) * pitch;
    const std::array<double, 4> brass{1.0, 0.5, 0.33, 0.2};
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const bool last = n + 1 == steps.size();
        if (last && glide != 0) break;
        const double hz = root * std::pow(2.0, steps[n] / 12.0);
        addNote(out, step * static_cast<double>(n), last ? hold : step, hz, last ? 0.3 : 0.12,
                brass, 0.5);
    }
    // A falling tail: the held note bends down.
    if (glide != 0) {
        const auto from =
            static_cast<std::size_t>(step * static_cast<double>(steps.size() - 1) * kRate);
        double phase = 0;
        for (std::size_t i = from; i < out.size(); ++i) {
            const double t = static_cast<double>(i - from) / kRate;
            // The bend is linear in semitones: a last step of 0 with a glide of -3 ends three
            // semitones below the root.
            const double hz = root * std::pow(2.0, (steps.back() + glide * t / hold) / 12.0);
            phase += kTwoPi * hz / kRate;
            out[i] = 0.5 * std::sin(phase) * std::exp(-t / 0.25) * std::min(1.0, (hold - t) / 0.01);
        }
    }
    return out;
}

Buffer fanfare(Rng& rng, double pitch) {
    static constexpr std::array<std::array<int, 4>, 3> kShapes{
        {{0, 4, 7, 12}, {0, 7, 4, 12}, {0, 5, 9, 12}}};
    const auto& shape = kShapes[static_cast<std::size_t>(rng.Next() * kShapes.size())];
    return arpeggio(rng, pitch, shape, rng.Range(0.09, 0.12), rng.Range(0.22, 0.28), 0);
}

Buffer lament(Rng& rng, double pitch) {
    static constexpr std::array<int, 3> kFall{7, 3, 0};
    // The factor 0.75 puts the root about a fourth lower, and the negative glide makes the last
    // note sink by 2 to 4 semitones.
    return arpeggio(rng, pitch * 0.75, kFall, rng.Range(0.14, 0.17), rng.Range(0.25, 0.3),
                    -rng.Range(2, 4));
}

Buffer boom(Rng& rng, double pitch) {
    Buffer out = silence(rng.Range(0.45, 0.62));
    const double from = rng.Range(100, 140) * pitch;
    const double to = rng.Range(32, 45);
    double phase = 0;
    double rumble = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = to + (from - to) * std::exp(-t / 0.08);
        phase += kTwoPi * hz / kRate;
        // Each sample moves 8% of the way towards the new noise value, which leaves mostly the
        // slow swings. That also weakens them, hence the factor 2.5 below.
        rumble += 0.08 * (rng.Noise() - rumble);  // low-passed noise
        const double value =
            std::sin(phase) * std::exp(-t / 0.18) + 2.5 * rumble * std::exp(-t / 0.07);
        // tanh rounds off the peaks instead of cutting them, so the level going in also sets how
        // rough the boom sounds.
        out[i] = std::tanh(1.8 * value) * std::min(1.0, t / 0.002);
    }
    return out;
}

Buffer zap(Rng& rng, double pitch) {
    Buffer out = silence(rng.Range(0.3, 0.5));
    double hz = rng.Range(90, 180) * pitch;
    const auto stepSamples = static_cast<std::size_t>(0.012 * kRate);
    double phase = 0;
    BandPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A new pitch every 264 samples, about 12 ms, starting with the first one. The clamp keeps
        // the chain of random factors from drifting out of range.
        if (i % stepSamples == 0) hz = std::clamp(hz * rng.Range(0.7, 1.4), 60.0, 400.0);
        // This phase counts whole turns from 0 to 1, not radians, so the sawtooth can be read
        // straight from it.
        phase = std::fmod(phase + hz / kRate, 1.0);
        const double saw = 2 * phase - 1;
        const double crackle = rng.Next() < 0.02 ? rng.Noise() * 3 : 0;
        out[i] = (0.6 * saw + filter.Process(rng.Noise() + crackle, 3000 * pitch, 1.5)) *
                 std::exp(-t / 0.15) * std::min(1.0, t / 0.002);
    }
    return out;
}

// Two bars of four beats: chords, bass, a pentatonic tune and light percussion. Every
// note ends inside the loop, so it repeats without a seam.
Buffer music(Rng& rng, double pitch) {
    static constexpr std::array<std::array<int, 4>, 3> kProgressions{
        {{0, 7, 9, 5}, {0, 9, 5, 7}, {9, 5, 0, 7}}};
    static constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
    const double beat = rng.Range(0.45, 0.55);
    Buffer out = silence(beat * 8);
    const double root = rng.Range(45, 52);
    const auto& chords = kProgressions[static_cast<std::size_t>(rng.Next() * kProgressions.size())];
    const std::array<double, 2> soft{1.0, 0.2};
    const std::array<double, 3> bassTone{1.0, 0.4, 0.1};
    const std::array<double, 3> pluck{1.0, 0.3, 0.15};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = beat * 2 * static_cast<double>(c);
        const int chordRoot = chords[c];
        // Minor on the sixth, major elsewhere.
        const int third = chordRoot == 9 ? 3 : 4;
        addNote(out, start, beat * 2, midiToHz(root + chordRoot) * pitch, 0.8, bassTone, 0.45);
        for (int interval : {12, 12 + third, 19}) {
            addNote(out, start, beat * 2, midiToHz(root + chordRoot + interval) * pitch, 1.2, soft,
                    0.12);
        }
    }
    int degree = static_cast<int>(rng.Next() * kPentatonic.size());
    for (int n = 0; n < 16; ++n) {
        // Steps of -2 to 2, each equally likely. A plain cast would round towards zero and make
        // standing still twice as likely. The limits 0 to 9 span two octaves of the five-note
        // scale.
        degree = std::clamp(degree + static_cast<int>(std::floor(rng.Range(-2, 3))), 0, 9);
        // A rest comes after the step, so the tune keeps moving silently through it.
        if (rng.Next() < 0.25) continue;
        const int octave = degree / 5;
        // Degree 7 is octave 1, scale entry 2: root + 24 + 12 + 4.
        const double note =
            root + 24 + 12 * octave + kPentatonic[static_cast<std::size_t>(degree % 5)];
        addNote(out, beat / 2 * n, beat / 2, midiToHz(note) * pitch, 0.15, pluck, 0.3);
    }
    for (int half = 0; half < 16; ++half) {
        const auto first = static_cast<std::size_t>(beat / 2 * half * kRate);
        // A kick on every second beat, a short noise tick on the other half beats.
        const bool kick = half % 4 == 0;
        const double length = kick ? 0.12 : 0.04;
        const auto count = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[first + i] += kick ? 0.5 * std::sin(kTwoPi * (50 + 90 * std::exp(-t / 0.02)) * t) *
                                         std::exp(-t / 0.05)
                                   : 0.08 * rng.Noise() * std::exp(-t / 0.01);
        }
    }
    return out;
}

// Peak at about -1.4 dBFS, with a short fade at the end so nothing clicks.
std::vector<std::int16_t> finish(Buffer& samples) {
    const std::size_t fade = std::min<std::size_t>(samples.size(), 64);
    for (std::size_t i = 0; i < fade; ++i) {
        // The last sample is multiplied by 0 and the gain rises going backwards over 64 samples,
        // about 3 ms. This precedes the peak search, so the gain fits what is left.
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    // A silent buffer gets gain 0 instead of a division by zero.
    const double gain = peak > 0 ? 0.85 / peak : 0;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> Synthesize(const ClipSpec& clip) {
    // The whole name is the seed, digit included, so "pop1" and "pop2" differ in every draw and
    // not just in pitch.
    Rng rng(clip.name);
    const double pitch = transpose(clip.name);
    Buffer samples;
    switch (clip.kind) {
        case Kind::Click:
            samples = click(rng, pitch);
            break;
        case Kind::Crack:
            samples = crack(rng, pitch);
            break;
        case Kind::Pop:
            samples = pop(rng, pitch);
            break;
        case Kind::Chime:
            samples = chime(rng, pitch);
            break;
        case Kind::Whoosh:
            samples = whoosh(rng, pitch);
            break;
        case Kind::Fanfare:
            samples = fanfare(rng, pitch);
            break;
        case Kind::Lament:
            samples = lament(rng, pitch);
            break;
        case Kind::Boom:
            samples = boom(rng, pitch);
            break;
        case Kind::Zap:
            samples = zap(rng, pitch);
            break;
        case Kind::Music:
            samples = music(rng, pitch);
            break;
    }
    return finish(samples);
}

}  // namespace soundgen

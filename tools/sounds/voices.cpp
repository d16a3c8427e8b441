/*
 * Synthesises the instruments from sines and filtered noise. The struck voices pass a table of
 * partials to `Strike`, which sums decaying sines; `Pad` sums steady ones, `Bubble` tracks its own
 * sliding phase, and `Swish` and `Puff` shape the noise from `Air`. All of them end in `Faded`,
 * which brings both ends to zero so that no voice clicks. Their levels are only relative, as the
 * mix sets the final loudness.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>
#include <random>

namespace Brannoc::SoundTool {
namespace {

constexpr double kPi = std::numbers::pi;
// Partials above this are left out. C7 is about 2093 Hz, so the marimba's partial at 9.9 times
// that is skipped.
constexpr double kHighestPartial = 9000;
/// The natural logarithm of 60 decibels: a sound that has decayed by this much has died away.
constexpr double kDiedAway = 6.9;

// Takes a fraction of a note too, which slides need. Twelve notes up doubles the frequency.
double Hertz(double note) { return 440 * std::exp2((note - static_cast<double>(A4)) / 12); }

double RadiansPerSample(double hertz) { return 2 * kPi * hertz / kSampleRate; }

// Moves evenly in notes rather than in hertz, so the slide sounds even: halfway from C5 to G5 is
// note 75.5, about 640 Hz.
double Slide(Note from, Note to, double progress) {
    return Hertz(std::lerp(static_cast<double>(from), static_cast<double>(to), progress));
}

/// Adds a sine that loses `decay` of its logarithm every second.
void AddSine(Samples& samples, double hertz, double level, double decay) {
    if (hertz > kHighestPartial) return;
    // Multiplying by this number turns the phase by one sample and shrinks the level a little,
    // which saves computing a sine for each sample.
    const std::complex<double> step = std::polar(std::exp(-decay / kSampleRate), RadiansPerSample(hertz));
    // A real start value has no imaginary part, so the sine begins at zero.
    std::complex<double> value = level;
    for (float& sample : samples) {
        sample += static_cast<float>(value.imag());
        value *= step;
    }
}

Samples Faded(Samples samples, double attack, double release) {
    const auto ramp = [](size_t position, double seconds) {
        const double progress = position / (seconds * kSampleRate);
        return progress >= 1 ? 1.0f : static_cast<float>(0.5 - 0.5 * std::cos(kPi * progress));
    };
    // The release is counted back from the last sample, so the first and last samples both become
    // 0. Where the two ramps overlap, they multiply.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= ramp(i, attack) * ramp(samples.size() - 1 - i, release);
    return samples;
}

/// One mode of a struck body, relative to its fundamental.
struct Partial {
    double pitch;
    double level;
    // A share of the note's own ring, so higher partials can die away sooner.
    double ring;
};

Samples Strike(Note note, double ring, double attack, std::initializer_list<Partial> partials) {
    Samples samples(SampleCount(ring));
    for (const Partial& partial : partials) {
        // With a ring of 1 second and a share of 0.22 the decay is 6.9 / 0.22, about 31 per
        // second.
        AddSine(samples, Hertz(note) * partial.pitch, partial.level, kDiedAway / (ring * partial.ring));
    }
    return Faded(std::move(samples), attack, ring / 5);
}

/// Noise through two resonant filters in a row, which leaves no hiss above their pitch.
Samples Air(Note from, Note to, double seconds) {
    constexpr double kDamping = 0.6;
    struct Filter {
        double low = 0;
        double band = 0;
    };
    Filter filters[2];
    // The default seed gives the same noise on each call, so the sounds come out alike every time.
    std::minstd_rand noise;
    Samples samples(SampleCount(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double tuning = RadiansPerSample(Slide(from, to, static_cast<double>(i) / samples.size()));
        double value = 2.0 * noise() / noise.max() - 1;
        for (Filter& filter : filters) {
            // `band` uses the `low` just updated, so these two steps cannot be swapped.
            filter.low += tuning * filter.band;
            filter.band += tuning * (value - filter.low - kDamping * filter.band);
            value = filter.band;
        }
        samples[i] = static_cast<float>(value);
    }
    return samples;
}

// Here `decay` is spread over the whole sound, not over a second as in `AddSine`: 3.5 leaves about
// 3 percent at the end, whatever the length.
Samples Decayed(Samples samples, double decay) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= static_cast<float>(std::exp(-decay * i / samples.size()));
    return samples;
}

}  // namespace

Samples Marimba(Note note, double ring) {
    return Strike(note, ring, 0.004, {{1, 1, 1}, {2, 0.06, 0.5}, {4, 0.2, 0.22}, {9.9, 0.03, 0.06}});
}

// The two lowest partials lie so close that they beat slowly, about twice a second at C6.
Samples Bell(Note note, double ring) {
    return Strike(note, ring, 0.003,
                  {{1, 0.8, 1}, {1.002, 0.2, 0.9}, {2, 0.2, 0.55}, {3, 0.06, 0.3}, {4.2, 0.04, 0.12}});
}

Samples WoodBlock(Note note, double ring) {
    return Strike(note, ring, 0.0015, {{1, 1, 1}, {2.42, 0.35, 0.45}, {3.9, 0.14, 0.25}, {6.1, 0.04, 0.15}});
}

Samples Bubble(Note from, Note to, double seconds) {
    // The pitch arrives early, so that it is the second note that is heard.
    constexpr double kSlideShare = 0.3;
    Samples samples(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(std::sin(phase) + 0.12 * std::sin(2 * phase));
        // The phase is summed step by step, because the frequency changes and a sine of frequency
        // times time would jump.
        phase += RadiansPerSample(Slide(from, to, std::min(1.0, i / (kSlideShare * samples.size()))));
    }
    return Faded(Decayed(std::move(samples), 3.5), 0.006, seconds / 2);
}

Samples Swish(Note from, Note to, double seconds) {
    // The two shares add up to 1, so the sound peaks at 35 percent of its length and never holds.
    return Faded(Air(from, to, seconds), seconds * 0.35, seconds * 0.65);
}

Samples Puff(Note note, double seconds) { return Faded(Decayed(Air(note, note, seconds), 5), 0.004, seconds / 3); }

Samples Pad(Note note, double seconds) {
    Samples samples(SampleCount(seconds));
    // Two quieter copies, slightly out of tune, make the note shimmer without ever cancelling it.
    for (const auto& [detune, level] : {std::pair{1.0, 0.6}, {0.9978, 0.16}, {1.0029, 0.16}}) {
        for (const auto& [harmonic, share] : {std::pair{1, 1.0}, {2, 0.25}, {3, 0.07}}) {
            AddSine(samples, Hertz(note) * detune * harmonic, level * share, 0);
        }
    }
    // With no decay in the sines, these ramps alone shape the note: it is full from 25 to 70
    // percent of its length.
    return Faded(std::move(samples), seconds * 0.25, seconds * 0.3);
}

}  // namespace Brannoc::SoundTool

/*
 * Sums voices into one growing buffer, can add a reverb to it, and brings the result to a given
 * loudness. `Add` and `Reverb` change the mix and return it, so calls chain and their order
 * counts: a voice added after `Reverb` stays dry. `OneShot` and `Loop` work on a copy and leave
 * the mix as it was.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>

namespace Brannoc::SoundTool {
namespace {

/// About as long as the ear takes to judge loudness.
constexpr size_t kLoudnessWindow = SampleCount(0.1);
constexpr size_t kClosingFade = SampleCount(0.02);
// An amplitude of 0.001. It sets both how far an echo decays and where a tail is cut.
constexpr double kSilence = -60;

double Gain(double decibels) { return std::pow(10, decibels / 20); }

/// An echo that repeats every `delay` seconds, each time duller.
void AddEchoes(const Samples& dry, Samples& wet, double delay, double seconds) {
    constexpr float kBrightness = 0.55f;
    // A sound goes round `seconds / delay` times before it should be gone, so each round takes its
    // share of the 60 decibels. With a delay of 0.0297 and 0.9 seconds that is 1.98 decibels, a
    // factor of about 0.8.
    const auto feedback = static_cast<float>(Gain(kSilence * delay / seconds));
    Samples line(SampleCount(delay));
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The cell is read before it is overwritten, so it still holds what was stored one delay
        // ago.
        float& cell = line[i % line.size()];
        dulled += kBrightness * (cell - dulled);
        wet[i] += dulled;
        cell = dry[i] + feedback * dulled;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, double delay) {
    constexpr float kFeedback = 0.6f;
    Samples line(SampleCount(delay));
    for (size_t i = 0; i < samples.size(); ++i) {
        float& cell = line[i % line.size()];
        const float fed = samples[i] + kFeedback * cell;
        // The factor must be the same here as in the line above; that balance is what keeps all
        // frequencies equally strong.
        samples[i] = cell - kFeedback * fed;
        cell = fed;
    }
}

void SetLoudness(Samples& samples, double loudness) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2);
        if (i >= kLoudnessWindow) energy -= std::pow(samples[i - kLoudnessWindow], 2);
        most = std::max(most, energy);
    }
    // The divisor is the root mean square of the loudest window. A sound shorter than the window
    // is still averaged over all of it.
    const auto gain = static_cast<float>(Gain(loudness) / std::sqrt(most / kLoudnessWindow));
    for (float& sample : samples) sample *= gain;
}

}  // namespace

Mix& Mix::Add(double at, const Samples& voice, double gain) {
    const size_t start = SampleCount(at);
    // The buffer only grows. `voice` must not be this mix's own buffer, as `Raw` gives it, since
    // resizing would alter it too.
    samples_.resize(std::max(samples_.size(), start + voice.size()));
    for (size_t i = 0; i < voice.size(); ++i) samples_[start + i] += static_cast<float>(gain * voice[i]);
    return *this;
}

Mix& Mix::Reverb(double seconds, double wet) {
    constexpr double kEchoDelays[] = {0.0233, 0.0271, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
    // The tail needs its space first, because the echoes run only as far as the dry samples do.
    samples_.resize(samples_.size() + SampleCount(seconds));
    Samples room(samples_.size());
    for (const double delay : kEchoDelays) AddEchoes(samples_, room, delay, seconds);
    for (const double delay : {0.0113, 0.0051, 0.0017}) Diffuse(room, delay);
    return Add(0, room, wet / std::size(kEchoDelays));
}

Samples Mix::OneShot(double loudness) const {
    Samples samples = samples_;
    SetLoudness(samples, loudness);
    const double silence = Gain(kSilence);
    while (!samples.empty() && std::abs(samples.back()) < silence) samples.pop_back();
    const size_t fade = std::min(kClosingFade, samples.size());
    // The very last sample is multiplied by 0, so the cut tail ends without a click.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    return samples;
}

Samples Mix::Loop(double seconds, double loudness) const {
    Samples loop(SampleCount(seconds));
    for (size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
    // Comes after the folding, as the wrapped tail adds to the loudness of the start.
    SetLoudness(loop, loudness);
    return loop;
}

}  // namespace Brannoc::SoundTool

#pragma once

#include "samples.h"

namespace Brannoc::SoundTool {

/// Voices laid out in time, and the steps that turn them into a finished sound.
class Mix {
public:
    Mix& Add(double at, const Samples& voice, double gain = 1);
    /// Puts what is there so far in a room whose echo dies away in `seconds`.
    Mix& Reverb(double seconds, double wet);

    const Samples& Raw() const { return samples_; }
    /// The sound without its silent tail. `loudness` is that of its loudest moment, in decibels below full scale.
    Samples OneShot(double loudness) const;
    /// Whatever rings on past `seconds` is heard at the start instead, so the loop has no seam.
    Samples Loop(double seconds, double loudness) const;

private:
    Samples samples_;
};

}  // namespace Brannoc::SoundTool

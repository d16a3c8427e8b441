#pragma once

#include "samples.h"

namespace Brannoc::SoundTool {

/// MIDI note numbers. All tunes keep to the pentatonic scale on C, so any two sounds agree; F is for the music's bass.
// clang-format off
enum Note {
                                F2 = 41, G2 = 43, A2 = 45,
    C3 = 48, D3 = 50, E3 = 52,  F3 = 53, G3 = 55, A3 = 57,
    C4 = 60, D4 = 62, E4 = 64,           G4 = 67, A4 = 69,
    C5 = 72, D5 = 74, E5 = 76,           G5 = 79, A5 = 81,
    C6 = 84, D6 = 86, E6 = 88,           G6 = 91, A6 = 93,
    C7 = 96, D7 = 98, E7 = 100,
};
// clang-format on

// Every voice starts and ends in silence. `ring` is how long a struck note takes to die away, in seconds.

Samples Marimba(Note note, double ring);
Samples Bell(Note note, double ring);
/// A hollow tap, as of a ring that lands on another.
Samples WoodBlock(Note note, double ring);
/// A soft pop whose pitch slides.
Samples Bubble(Note from, Note to, double seconds);
/// A breath of air whose colour slides.
Samples Swish(Note from, Note to, double seconds);
/// A puff of air that is loudest at once.
Samples Puff(Note note, double seconds);
/// A warm held note that swells and fades.
Samples Pad(Note note, double seconds);

}  // namespace Brannoc::SoundTool

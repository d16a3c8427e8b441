/*
 * Renders the whole piece into one `Mix`: the accompaniment chord by chord, then the tune and its
 * answering bells. Every event is placed in absolute seconds, worked out from bars and beats plus
 * the lead-in. `Loop` finally folds whatever lies past the end back onto the start, which the pads
 * and the reverb tail depend on.
 */
#include "music.h"

#include <array>

#include "mix.h"
#include "voices.h"

namespace Brannoc::SoundTool {
namespace {

// At 0.75 seconds a beat, a bar takes 2.25 seconds, a chord 4.5 and the eight chords 36.
constexpr double kBeat = 0.75;
constexpr double kBar = 3 * kBeat;
constexpr double kChordLength = 2 * kBar;
constexpr double kLoudness = -21;
/// The first note comes just after the start of the file, so that its attack is whole.
constexpr double kLeadIn = 0.05;

// The accompaniment picks from `notes` by index, so their order shapes the arpeggio.
struct Chord {
    Note bass;
    std::array<Note, 4> notes;
};

constexpr Chord kC = {C3, {G3, C4, E4, G4}};
constexpr Chord kAMinor = {A2, {A3, C4, E4, G4}};
constexpr Chord kF = {F2, {F3, C4, E4, A4}};
constexpr Chord kG = {G2, {G3, C4, D4, G4}};
constexpr Chord kDMinor = {D3, {F3, A3, C4, A4}};
// Each chord spans two bars, so these eight cover bars 0 to 15 of the tune. Another count changes
// the length of the loop, and the tune must be fitted to it.
constexpr std::array kChords = {kC, kAMinor, kF, kG, kC, kAMinor, kDMinor, kG};
constexpr double kLength = kChords.size() * kChordLength;

// Bars and beats both count from 0. Bar 2, beat 1.5 falls at 0.05 + 4.5 + 1.125 = 5.675 seconds.
struct TuneNote {
    int bar;
    double beat;
    Note note;
};

// clang-format off
constexpr TuneNote kTune[] = {
    {0, 0, E5},  {0, 1.5, G5},  {0, 2, A5},   {1, 0, G5},  {1, 2, E5},
    {2, 0, C5},  {2, 1.5, E5},  {2, 2, G5},   {3, 0, E5},
    {4, 0, A4},  {4, 1.5, C5},  {4, 2, D5},   {5, 0, E5},  {5, 1.5, D5}, {5, 2, C5},
    {6, 0, D5},                               {7, 1, G4},  {7, 2, D5},
    {8, 0, E5},  {8, 1.5, G5},  {8, 2, A5},   {9, 0, C6},  {9, 1.5, A5}, {9, 2, G5},
    {10, 0, A5}, {10, 1.5, G5}, {10, 2, E5},  {11, 0, C5}, {11, 2, E5},
    {12, 0, D5}, {12, 1.5, E5}, {12, 2, G5},  {13, 0, A5}, {13, 2, E5},
    {14, 0, D5}, {14, 1.5, C5}, {14, 2, D5},
};
/// Far bells that answer the tune where it rests.
constexpr TuneNote kAnswers[] = {
    {3, 1.5, A6}, {3, 2, E6}, {6, 1.5, G6}, {6, 2, D6}, {11, 1, E6}, {15, 0, G6}, {15, 1, D6}, {15, 2, G5},
};
// clang-format on

double TimeOf(const TuneNote& note) { return kLeadIn + note.bar * kBar + note.beat * kBeat; }

void AddAccompaniment(Mix& mix, const Chord& chord, double start) {
    // `beat` counts from the start of the chord across both bars, so it stays below 6; `note` is
    // an index into the chord's notes.
    struct Step {
        double beat;
        int note;
        double gain;
    };
    constexpr Step kArpeggio[] = {{0.5, 0, 0.2}, {1, 1, 0.26}, {1.5, 2, 0.2}, {2, 3, 0.22},
                                  {3.5, 1, 0.2}, {4, 2, 0.24}, {5, 1, 0.18}};
    for (const Step& step : kArpeggio)
        mix.Add(start + step.beat * kBeat, Marimba(chord.notes[step.note], 1.5), step.gain);
    mix.Add(start, Marimba(chord.bass, 3.5), 0.42).Add(start + kBar, Marimba(chord.bass, 2.5), 0.28);

    // The pad swells before its chord is due. For the first chord that is at the end of the loop.
    constexpr double kOverlap = 0.9;
    // Adding the full length keeps the start from being negative: the first pad would begin at
    // -0.85 seconds, and begins at 35.15 instead. It lasts 6.3 seconds, reaching 0.9 beyond its
    // chord at either end.
    for (const Note note : chord.notes)
        mix.Add(start + kLength - kOverlap, Pad(note, kChordLength + 2 * kOverlap), 0.05);
}

}  // namespace

Samples Music() {
    Mix mix;
    for (size_t i = 0; i < kChords.size(); ++i) AddAccompaniment(mix, kChords[i], kLeadIn + i * kChordLength);
    for (const TuneNote& note : kTune) {
        const bool downbeat = note.beat == 0;
        mix.Add(TimeOf(note), Marimba(note.note, downbeat ? 2.4 : 1.4), downbeat ? 0.55 : 0.4);
    }
    for (const TuneNote& note : kAnswers) mix.Add(TimeOf(note), Bell(note.note, 2.2), 0.09);
    // The reverb has to come before the loop, or its tail would not carry over into the start.
    return mix.Reverb(2.4, 0.6).Loop(kLength, kLoudness);
}

}  // namespace Brannoc::SoundTool

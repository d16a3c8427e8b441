/*
 * Builds each effect by laying synthesised voices over one another in a `Mix`, at start times in
 * seconds, and finishing with `OneShot`. That last step rescales the whole sound, so the gains
 * before it only balance the layers against each other. `Run` and `Sparkle` return unlevelled
 * samples, because they serve as layers of other sounds. `Effects` computes everything afresh on
 * each call and hands it over by name.
 */
#include "effects.h"

#include <initializer_list>

#include "mix.h"
#include "voices.h"

namespace Brannoc::SoundTool {
namespace {

// The more often a sound is heard, the quieter it is, so the game can play all of them at one volume.
constexpr double kBackground = -27;
constexpr double kTouch = -23;
constexpr double kNotice = -20;
// Six decibels above `kTouch`, which is about twice the amplitude.
constexpr double kCelebration = -17;

using StruckVoice = Samples (*)(Note, double ring);

/// The notes one after another, `gap` seconds apart.
Samples Run(StruckVoice voice, std::initializer_list<Note> notes, double gap, double ring, double gainStep = 1) {
    Mix mix;
    double at = 0;
    double gain = 1;
    for (const Note note : notes) {
        mix.Add(at, voice(note, ring), gain);
        at += gap;
        // The step compounds: at 0.8 the seventh note has a gain of 0.8 to the sixth power, about
        // 0.26. A step above 1 makes the run grow louder.
        gain *= gainStep;
    }
    // `Raw` gives a reference into the local mix, so the result has to be returned by value, as a
    // copy.
    return mix.Raw();
}

// The last bell starts at 6 * 0.055 = 0.33 seconds and rings for 0.35, so the whole layer lasts
// 0.68 seconds.
Samples Sparkle() { return Run(Bell, {C7, G6, E7, A6, D7, G6, C7}, 0.055, 0.35, 0.8); }

Samples ButtonClick() { return Mix().Add(0, Bubble(G4, C5, 0.07)).Add(0, WoodBlock(C6, 0.05), 0.35).OneShot(kTouch); }

// Serves for both opening and closing: swapping the two notes turns the rise into a fall.
Samples Popup(Note from, Note to, double loudness) {
    return Mix()
        .Add(0, Swish(from, to, 0.16), 0.5)
        .Add(0, Run(Marimba, {from, to}, 0.07, 0.3))
        .Reverb(0.4, 0.3)
        .OneShot(loudness);
}

Samples Refusal() { return Mix().Add(0, Run(Marimba, {E4, C4}, 0.11, 0.25)).OneShot(kNotice); }

Samples SelectTube() { return Mix().Add(0, Bubble(C5, G5, 0.13)).Reverb(0.25, 0.2).OneShot(kTouch); }

Samples TubeFlying() {
    return Mix().Add(0, Swish(G5, G6, 0.24)).Add(0, Bubble(G5, C6, 0.14), 0.2).OneShot(kBackground);
}

Samples TubeDown() { return Mix().Add(0, WoodBlock(E5, 0.13)).Add(0, Bubble(G4, C4, 0.07), 0.4).OneShot(kTouch); }

// Each bubble lasts 0.11 seconds but the next starts after 0.065, so neighbours overlap and the
// stream has no gaps. Only the first pair spells out its type, from which the type of the whole
// list is deduced.
Samples Pouring() {
    Mix mix;
    double at = 0;
    for (const auto& [from, to] : {std::pair{G4, C5}, {A4, E5}, {G4, D5}, {C5, G5}, {A4, E5}, {D5, A5}}) {
        mix.Add(at, Bubble(from, to, 0.11));
        at += 0.065;
    }
    return mix.Reverb(0.3, 0.3).OneShot(kTouch);
}

// The bell enters at 0.18 seconds, just where a fourth note of the run would fall (3 * 0.06).
Samples TubeFilled() {
    return Mix()
        .Add(0, Run(Marimba, {C5, E5, G5}, 0.06, 0.4), 0.8)
        .Add(0.18, Bell(C6, 0.8))
        .Reverb(0.7, 0.4)
        .OneShot(kCelebration);
}

Samples Firework() {
    return Mix()
        .Add(0, Bubble(C5, C3, 0.16))
        .Add(0, Puff(G5, 0.35), 2)
        .Add(0.08, Sparkle(), 0.3)
        .Reverb(0.7, 0.4)
        .OneShot(kTouch);
}

Samples BoardFinish() {
    return Mix()
        .Add(0, Run(Marimba, {C4, G4, C5, D5, E5, G5, A5}, 0.06, 0.5, 1.04), 0.7)
        .Add(0.44, Run(Bell, {C6, E6, G6}, 0.02, 1.1, 0.65))
        .Add(0.44, Marimba(C4, 0.9), 0.6)
        .Reverb(0.9, 0.45)
        .OneShot(kCelebration);
}

// The start times lie on a grid of 0.11 seconds: three single notes, a chord at 0.33, a pick-up at
// 0.55 and the full chord at 0.66. Gaps as small as 0.005 make a run sound like one strummed
// chord. If the tempo changes, the start times must change with it.
Samples WinPopup() {
    return Mix()
        .Add(0, Run(Marimba, {G4, C5, E5}, 0.11, 0.4), 0.8)
        .Add(0.33, Run(Marimba, {G5, C5}, 0.005, 0.6, 0.5))
        .Add(0.55, Marimba(E5, 0.3), 0.7)
        .Add(0.66, Run(Marimba, {C4, G4, E5}, 0.012, 1.2), 0.45)
        .Add(0.66, Run(Bell, {G5, C6}, 0.02, 1.4), 0.6)
        .Add(0.8, Sparkle(), 0.2)
        .Reverb(1.1, 0.45)
        .OneShot(kCelebration);
}

// The sparkle starts at 0.35 seconds, one step of 0.07 after the fifth and last bell.
Samples GetReward() {
    return Mix()
        .Add(0, Run(Bell, {G5, A5, C6, E6, G6}, 0.07, 0.7, 0.92))
        .Add(0, Marimba(C5, 0.6), 0.6)
        .Add(0.35, Sparkle(), 0.25)
        .Reverb(0.9, 0.45)
        .OneShot(kCelebration);
}

Samples Purchase() {
    return Mix()
        .Add(0, Run(WoodBlock, {G5, C6}, 0.06, 0.08), 0.7)
        .Add(0.14, Run(Marimba, {C5, G5}, 0.01, 0.7), 0.6)
        .Add(0.14, Run(Bell, {C6, E6, G6, C7}, 0.045, 0.9, 0.75))
        .Reverb(0.8, 0.4)
        .OneShot(kCelebration);
}

Samples Coin() { return Mix().Add(0, Bell(G6, 0.12), 0.7).Add(0.055, Bell(C7, 0.35)).OneShot(kTouch); }

Samples Gem() { return Mix().Add(0, Run(Bell, {E6, A6, E7}, 0.04, 0.45, 0.75)).Reverb(0.6, 0.5).OneShot(kTouch); }

Samples Undo() { return Mix().Add(0, Swish(G6, G5, 0.18), 0.6).Add(0.02, Bubble(G5, C5, 0.18)).OneShot(kTouch); }

Samples AddTube() {
    return Mix()
        .Add(0, Bubble(C4, C5, 0.2))
        .Add(0.1, Run(Bell, {G5, D6}, 0.08, 0.55), 0.6)
        .Reverb(0.6, 0.35)
        .OneShot(kNotice);
}

}  // namespace

// The keys become file names, with the extension added by the caller. They must differ, since a
// map keeps only one entry for each key.
std::map<std::string, Samples> Effects() {
    return {
        {"add_tube", AddTube()},
        {"board_finish", BoardFinish()},
        {"button_click", ButtonClick()},
        {"coin", Coin()},
        {"firework", Firework()},
        {"gem", Gem()},
        {"get_reward", GetReward()},
        {"popup_hide", Popup(G5, C5, kBackground)},
        {"popup_show", Popup(C5, G5, kTouch)},
        {"pouring_sound", Pouring()},
        {"purchase", Purchase()},
        {"refusal", Refusal()},
        {"select_tube", SelectTube()},
        {"tube_down", TubeDown()},
        {"tube_filled", TubeFilled()},
        {"tube_flying", TubeFlying()},
        {"undo", Undo()},
        {"win_popup_sound", WinPopup()},
    };
}

}  // namespace Brannoc::SoundTool

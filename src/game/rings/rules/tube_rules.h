#pragma once

#include <span>
#include <vector>

/// The rules of the puzzle, as pure functions on lists of colour ids.
namespace Brannoc::Rules {

inline constexpr int kCapacity = 4;
/// Marks a free slot in levels and saves. A tube itself never holds it.
inline constexpr int kNoRing = 0;
/// Colour ids run from 1 to this.
inline constexpr int kColourCount = 12;

/// The colours of the rings in one tube, bottom to top.
using Tube = std::vector<int>;
using Rings = std::span<const int>;

/// Whether a tube takes a colour. `ByPass` is a mismatch that only the by-pass mode lets through.
enum class Fit : int { Refused = 0, Fits = 1, ByPass = 2 };

/// The tube that stored slots describe: the same colours without the free slots.
Tube FromSlots(std::span<const int> slots);
/// The stored form of a tube: always `kCapacity` slots.
std::vector<int> ToSlots(Rings tube);

bool IsKnownColour(int colour);
int FreeSlots(Rings tube);
int TopColour(Rings tube, int whenEmpty = kNoRing);
/// How many rings of the top colour lie together at the top.
int TopRun(Rings tube);
bool IsOneColour(Rings tube);
bool IsComplete(Rings tube);
/// Complete or empty, as every tube is on a won board.
bool IsSettled(Rings tube);
/// A complete tube stays as it is, so it cannot be picked any more than an empty one.
bool CanPick(Rings tube);

bool Accepts(Rings target, int colour);
bool CanByPass(Rings target);
Fit FitOf(Rings source, Rings target, bool byPass = false);
/// How many rings a pour would move: as much of the top run as has room, or 0 when it is refused.
int PourCount(Rings source, Rings target, bool byPass = false);
/// Moves those rings and answers how many they were. A tube is never poured onto itself.
int Pour(Tube& source, Tube& target, bool byPass = false);

}  // namespace Brannoc::Rules

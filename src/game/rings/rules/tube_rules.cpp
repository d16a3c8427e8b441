/*
 * Defines what one tube may hold, give and take, with the last element as the top ring. The
 * pouring functions build on each other: Pour moves what PourCount allows, which asks FitOf, which
 * asks Accepts and CanByPass. A caller can thus ask about a pour without changing a tube.
 */
#include "game/rings/rules/tube_rules.h"

#include <algorithm>
#include <iterator>

namespace Brannoc::Rules {

Tube FromSlots(std::span<const int> slots) {
    Tube tube(slots.begin(), slots.end());
    std::erase(tube, kNoRing);
    return tube;
}

std::vector<int> ToSlots(Rings tube) {
    std::vector<int> slots(tube.begin(), tube.end());
    // Pads with free slots at the top, and would also cut a longer list to its lowest four.
    slots.resize(kCapacity, kNoRing);
    return slots;
}

bool IsKnownColour(int colour) { return colour >= 1 && colour <= kColourCount; }

int FreeSlots(Rings tube) { return std::max(0, kCapacity - static_cast<int>(tube.size())); }

int TopColour(Rings tube, int whenEmpty) { return tube.empty() ? whenEmpty : tube.back(); }

int TopRun(Rings tube) {
    // For {2, 1, 1} this falls from 3 to 1, a run of 2. An empty tube gives 0.
    size_t below = tube.size();
    while (below > 0 && tube[below - 1] == tube.back()) --below;
    return static_cast<int>(tube.size() - below);
}

bool IsOneColour(Rings tube) { return !tube.empty() && TopRun(tube) == std::ssize(tube); }

bool IsComplete(Rings tube) { return tube.size() == kCapacity && IsOneColour(tube); }

bool IsSettled(Rings tube) { return tube.empty() || IsComplete(tube); }

bool CanPick(Rings tube) { return !IsSettled(tube); }

// An empty target takes the asked colour as its own top, and so accepts any.
bool Accepts(Rings target, int colour) { return target.size() < kCapacity && TopColour(target, colour) == colour; }

bool CanByPass(Rings target) { return !target.empty() && target.size() < kCapacity; }

Fit FitOf(Rings source, Rings target, bool byPass) {
    if (source.empty()) return Fit::Refused;
    // A match wins over by-pass, so ByPass is reported only for a real mismatch.
    if (Accepts(target, source.back())) return Fit::Fits;
    return byPass && CanByPass(target) ? Fit::ByPass : Fit::Refused;
}

int PourCount(Rings source, Rings target, bool byPass) {
    if (FitOf(source, target, byPass) == Fit::Refused) return 0;
    return std::min(TopRun(source), FreeSlots(target));
}

int Pour(Tube& source, Tube& target, bool byPass) {
    if (&source == &target) return 0;
    const int count = PourCount(source, target, byPass);
    // The rings are copied before they are erased from the source; both steps do nothing when the
    // count is 0.
    target.insert(target.end(), source.end() - count, source.end());
    source.erase(source.end() - count, source.end());
    return count;
}

}  // namespace Brannoc::Rules

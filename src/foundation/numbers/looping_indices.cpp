/*
 * Maps running counters onto looping or bouncing indices and measures the steps between two of
 * them, by integer arithmetic alone.
 */
#include "foundation/numbers/looping_indices.h"

namespace Orvik::OrvikSerializationExtensions2 {

int Repeat(int t, int length) {
    const int remainder = SafeModulo(t, length + 1);
    return remainder < 0 ? remainder + length + 1 : remainder;
}

int PingPong(int t, int length) {
    const int offset = std::abs(SafeModulo(t, length));
    // Odd laps run backwards: with a length of 3, t = 4 is 1 into lap 1 and gives 2.
    return SafeDivide(t, length) % 2 == 0 ? offset : length - offset;
}

int RepeatDistance(int current, int next, int length) {
    const int direct = std::max(current, next) - std::min(current, next);
    if (direct <= (length + 1) / 2) return next - current;
    // With a length of 9, going from 9 to 1 is 8 directly but 2 around, so the result is -2.
    const int around = length + 1 - direct;
    return current >= next ? -around : around;
}

}  // namespace Orvik::OrvikSerializationExtensions2

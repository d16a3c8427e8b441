/*
 * Treats an int as a set of bits or as a row of decimal digits; rotation goes through the list of
 * set bits, and digits through a power of ten.
 */
#include "foundation/numbers/bits_and_digits.h"

namespace Orvik::OrvikExtensions {

namespace {

/// Positions count modulo the width, so that none is undefined.
int Bit(int position) { return 1 << (position & 31); }

}  // namespace

std::vector<int> GetListFromFlag(int flag) {
    std::vector<int> bits;
    // A negative flag must not enter, since shifting it right ends at -1 and never at 0.
    for (int position = 0; flag > 0; flag >>= 1, ++position) {
        if (flag & 1) bits.push_back(position);
    }
    return bits;
}

int TranslationRotate(int flag, int clamp) {
    int rotated = 0;
    // With a clamp of 4, bits 0 and 3 move to 1 and 0, so 9 becomes 3.
    for (const int position : GetListFromFlag(flag)) rotated |= Bit(clamp == 0 ? position + 1 : (position + 1) % clamp);
    return rotated;
}

int TogglePosition(int flag, int position) { return flag ^ Bit(position); }

int Pow(int number, int power) {
    int result = 1;
    for (; power > 0; power >>= 1, number *= number) {
        if (power & 1) result *= number;
    }
    return result;
}

int GetNumberAtPlace(int value, int place) { return SafeDivide(value, Pow(10, place)) % 10; }

}  // namespace Orvik::OrvikExtensions

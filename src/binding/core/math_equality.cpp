/*
 * Evaluates one comparison between two integers, reducing the percentage case to whole per cent
 * before the threshold is applied.
 */
#include "binding/core/math_equality.h"

namespace Orvik {
namespace {

int WholePercent(int part, int whole) {
    if (whole == 0) return part == 0 ? 0 : std::numeric_limits<int>::min();
    // Both numbers become floats before the division, as 1 / 3 in integers would be 0. Here it
    // gives 33, which meets a threshold of 33 but not one of 34.
    return ToInt(static_cast<float>(part) / static_cast<float>(whole) * 100);
}

}  // namespace

bool Holds(MathEquality equality, int a, int b, float percent) {
    switch (equality) {
        case MathEquality::Equal: return a == b;
        case MathEquality::Diff: return a != b;
        case MathEquality::Smaller: return a < b;
        case MathEquality::SmallerOrEqual: return a <= b;
        case MathEquality::Greater: return a > b;
        case MathEquality::GreaterOrEqual: return a >= b;
        case MathEquality::Percent: return static_cast<float>(WholePercent(a, b)) >= percent;
    }
    throw std::out_of_range("mathEquality");
}

}  // namespace Orvik

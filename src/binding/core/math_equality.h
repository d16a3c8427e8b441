#pragma once

#include "foundation/prelude.h"

namespace Orvik {

ENGINE_ENUM(MathEquality, Equal, Diff, Smaller, SmallerOrEqual, Greater, GreaterOrEqual, Percent);

/// Compares `a` with `b`. `Percent` holds when `a` is at least `percent` whole per cent of `b`, which it never is of 0
/// unless it is 0 itself and so is `percent`. Raises `std::out_of_range` for a value outside the enumeration.
bool Holds(MathEquality equality, int a, int b, float percent);

}  // namespace Orvik

#pragma once

#include "foundation/prelude.h"

namespace Orvik::OrvikExtensions {

/// The numbers of the bits that are set, ascending; none for a negative `flag`.
std::vector<int> GetListFromFlag(int flag);
/// Moves each bit one place up, round a ring of `clamp` bits unless that is 0. With 4 it turns a set of cell sides a
/// quarter clockwise.
int TranslationRotate(int flag, int clamp);
int TogglePosition(int flag, int position);

/// 1 for a `power` of 0 or less. It wraps round on overflow.
int Pow(int number, int power);
/// The decimal digit at `place`, where 0 is the units. It is negative for a negative value.
int GetNumberAtPlace(int value, int place);

}  // namespace Orvik::OrvikExtensions

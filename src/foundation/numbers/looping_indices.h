#pragma once

#include "foundation/prelude.h"

/// Indices that run from 0 to `length`, both included, as the pages of a looping list do.
namespace Orvik::OrvikSerializationExtensions2 {

/// Wraps round with a period of `length` + 1, so -1 gives `length`.
int Repeat(int t, int length);
/// 0, 1 ... `length` ... 1, 0, 1 ...
int PingPong(int t, int length);
/// The steps from `current` to `next`. Where the way round the end is the shorter, it has that length but still the
/// sign of `next` - `current`.
int RepeatDistance(int current, int next, int length);

}  // namespace Orvik::OrvikSerializationExtensions2

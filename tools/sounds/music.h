#pragma once

#include "samples.h"

namespace Brannoc::SoundTool {

/// A slow waltz of sixteen bars for marimba and pad, made to be looped.
Samples Music();

}  // namespace Brannoc::SoundTool

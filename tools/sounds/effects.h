#pragma once

#include <map>
#include <string>

#include "samples.h"

namespace Brannoc::SoundTool {

/// Every sound effect, by the name of its file.
std::map<std::string, Samples> Effects();

}  // namespace Brannoc::SoundTool

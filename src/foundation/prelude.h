#pragma once

#include "engine/core.h"

/// The framework is written in the engine's vocabulary.
namespace Orvik {
using namespace Engine;
}  // namespace Orvik

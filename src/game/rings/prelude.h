#pragma once

#include "foundation/prelude.h"

/// The ring game. It sees the names of the framework and of the engine; where it has a namesake, its own wins.
namespace Brannoc {
using namespace Orvik;
}

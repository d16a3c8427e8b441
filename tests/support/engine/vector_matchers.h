#pragma once

#include <gmock/gmock.h>

#include "engine/math/vectors.h"

namespace Engine {

/// A vector within a thousandth of the expected one.
MATCHER_P(IsAbout, expected, "") {
    const float distance = glm::distance(arg, expected);
    *result_listener << "which is " << distance << " away";
    return distance < 1e-3f;
}

}  // namespace Engine

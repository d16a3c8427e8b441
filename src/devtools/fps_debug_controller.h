#pragma once

#include "foundation/prelude.h"

namespace Orvik::FpsDebugController {

/// The text of the frame-rate overlay. Writing it has no other effect.
inline std::string& message() {
    struct Message {
        std::string text;
    };
    return PerRun<Message>().text;
}

}  // namespace Orvik::FpsDebugController

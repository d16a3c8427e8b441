#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// One step of a skeletal animation: which animation, on which track, looped or not, waited for or not.
struct SpineSequence {
    int track = 0;
    std::string animationName;
    bool loop = false;
    bool wait = false;
    float delayAfter = 0;

    ENGINE_RECORD(SpineSequence, (track, animationName, loop, wait, delayAfter))
};

struct SpineSequenceList {
    std::vector<SpineSequence> spineSequences;

    ENGINE_RECORD(SpineSequenceList, (spineSequences))
};

}  // namespace Orvik

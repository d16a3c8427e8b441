#pragma once

#include "animation/core/base_rx_animator.h"

/// Descriptions of skeletal animations. The engine has no skeletons, so these hold their data and play nothing.

namespace Orvik {

class BaseIndexPropertySourceRetriever;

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

/// Each of its animations takes one frame.
class RxSpinePlay : public BaseRxAnimatorInOnly {
public:
    std::vector<SpineSequence> spineSequences;

    bool HasIn() const override { return false; }

protected:
    Routine ThisDoAnimate_In() override { co_await NextFrame(); }

    ENGINE_TYPE(RxSpinePlay, BaseRxAnimatorInOnly, (spineSequences))
};

class RxSpinePlay2 : public RxSpinePlay {
    ENGINE_TYPE(RxSpinePlay2, RxSpinePlay, ())
};

class RxIndexByRetrieverSpinePlay : public RxSpinePlay2 {
public:
    Ref<BaseIndexPropertySourceRetriever> retriever;
    std::vector<SpineSequenceList> others;

    ENGINE_TYPE(RxIndexByRetrieverSpinePlay, RxSpinePlay2, (retriever, others))
};

}  // namespace Orvik

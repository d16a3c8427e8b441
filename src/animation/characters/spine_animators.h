#pragma once

#include "animation/characters/spine_sequence.h"
#include "animation/core/base_rx_animator.h"

/// Descriptions of skeletal animations. The engine has no skeletons, so these hold their data and play nothing.

namespace Orvik {

class BaseIndexPropertySourceRetriever;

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

#pragma once

#include "animation/core/base_rx_animator.h"
#include "foundation/records/value_records.h"

/// Settings for a skeletal runtime. The game has none, so these play nothing.

namespace Orvik {

class RxSkeletonRandomIdleMix : public BaseRxAnimatorInOnly {
public:
    std::vector<IntString> randoms;

    bool HasIn() const override { return false; }

protected:
    Routine ThisDoAnimate_In() override { return {}; }

    ENGINE_TYPE(RxSkeletonRandomIdleMix, BaseRxAnimatorInOnly, (randoms))
};

class SkeletonRandomIdle : public Component {
public:
    std::vector<IntString> randoms;
    bool loop = true;

    ENGINE_TYPE(SkeletonRandomIdle, Component, (randoms, loop))
};

}  // namespace Orvik

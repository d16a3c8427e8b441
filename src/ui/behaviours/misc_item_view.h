#pragma once

#include "core/pools/effect_view.h"

namespace Orvik {

/// What the pool manager's miscellaneous pools hold.
class MiscItemView : public ParameterOnRentPoolItem {
public:
    int index = 0;

    int Index() const override { return index; }
    void SetParams(const Point3Float& /*para*/) override {}

    ENGINE_TYPE(MiscItemView, ParameterOnRentPoolItem, (index))
};

}  // namespace Orvik

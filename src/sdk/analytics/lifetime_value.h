#pragma once

#include "sdk/analytics/analytics_names.h"

namespace Orvik {

/// What an install has brought in so far: a stored sum, mirrored in the user property of the same name.
struct LifetimeValue {
    ParameterEnum name;

    float Get() const;
    /// A change of at most a hundredth of a cent is dropped.
    void Set(float value) const;
};

inline constexpr LifetimeValue kLifetimeAdRevenue{ParameterEnum::kx_ltv_iaa};
inline constexpr LifetimeValue kLifetimePurchases{ParameterEnum::kx_ltv_iap};

}  // namespace Orvik

/*
 * Keeps running revenue totals in preferences and passes each accepted change on as a user
 * property.
 */
#include "sdk/analytics/lifetime_value.h"

#include "core/kernel/kernel.h"
#include "engine/storage/preferences.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

float LifetimeValue::Get() const { return Preferences::GetFloat(EnumName(name)); }

void LifetimeValue::Set(float value) const {
    constexpr float kSmallestChange = 0.0001f;
    // The comparison is with the stored value: from 0.5, 0.50005 is dropped and 0.501 kept.
    if (!std::isfinite(value) || std::abs(Get() - value) <= kSmallestChange) return;
    Kernel::Resolve<FireBaseController>().SetUserProperty(EnumName(name), fmt::to_string(value));
    Preferences::SetFloat(EnumName(name), value);
}

}  // namespace Orvik

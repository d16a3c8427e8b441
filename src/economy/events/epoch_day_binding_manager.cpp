/*
 * Compares today's day number with each range, both ends included; later matches replace earlier
 * ones, so ranges 1-10 and 5-8 give index 1 on day 6.
 */
#include "economy/events/epoch_day_binding_manager.h"

#include "foundation/timing/calendar.h"

namespace Orvik {

ENGINE_REGISTER(EpochBinding, EpochDayBindingManager);

void EpochDayBindingManager::Register() {
    const int today = OrvikExtensions::GetEpochDayOfYear();
    int index = 0;
    for (int i = 0; i < Count(data); ++i) {
        if (data[i].dateRange.x <= today && today <= data[i].dateRange.y) index = i;
    }
    OrvikExtensions::OnChanged(bindings, index);
}

}  // namespace Orvik

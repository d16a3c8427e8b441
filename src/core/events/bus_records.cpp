/*
 * Registers the notification record and the bus enums by name.
 */
#include "core/events/bus_records.h"

namespace Orvik {

ENGINE_REGISTER(InGameNotification);
ENGINE_REGISTER_ENUMS(NotifyEnum, WaveEvent, CustomUpdateEvent, EquipDataUpdateType);

}  // namespace Orvik

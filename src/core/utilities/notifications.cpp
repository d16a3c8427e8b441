/*
 * Registers the notification records and the empty notification component.
 */
#include "core/utilities/notifications.h"

namespace Orvik {

ENGINE_REGISTER(NotificationItem, NotifyItemInfo, NotificationSystem);

}  // namespace Orvik

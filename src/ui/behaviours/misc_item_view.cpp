/*
 * Registers a pooled item that reports a stored index and ignores parameters.
 */
#include "ui/behaviours/misc_item_view.h"

namespace Orvik {

ENGINE_REGISTER(MiscItemView);

}  // namespace Orvik

/*
 * Registers the row base of by-level tables with the engine.
 */
#include "core/remote/by_level_collections.h"

namespace Orvik {

ENGINE_REGISTER(KeyConditionBase);

}  // namespace Orvik

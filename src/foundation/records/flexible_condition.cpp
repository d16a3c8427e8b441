/*
 * Registers the loosely typed value record and the enumeration that tags it.
 */
#include "foundation/records/flexible_condition.h"

namespace Orvik {

ENGINE_REGISTER(FlexibleCondition);
ENGINE_REGISTER_ENUMS(DataType);

}  // namespace Orvik

/*
 * Registers the abstract level base, whose concrete levels supply copying and validation.
 */
#include "foundation/records/base_level.h"

namespace Orvik {

ENGINE_REGISTER(BaseLevel);

}  // namespace Orvik

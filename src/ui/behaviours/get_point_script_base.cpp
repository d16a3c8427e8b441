/*
 * Registers the component with the engine; its behaviour is in the header.
 */
#include "ui/behaviours/get_point_script_base.h"

namespace Orvik {

ENGINE_REGISTER(GetPointScriptBase);

}  // namespace Orvik

/*
 * Registers the abstract base of screen parts with the engine.
 */
#include "ui/screens/screen_dependency.h"

namespace Orvik {

ENGINE_REGISTER(BaseScreenDependency);

}  // namespace Orvik

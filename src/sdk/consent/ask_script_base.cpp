/*
 * Registers the abstract prompt type, whose behaviour is defined inline.
 */
#include "sdk/consent/ask_script_base.h"

namespace Orvik {

ENGINE_REGISTER(AskScriptBase);

}  // namespace Orvik

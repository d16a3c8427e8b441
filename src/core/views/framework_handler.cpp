/*
 * Runs the registration step of the listed views on this component's first run; a view that has
 * registered already is left as it is.
 */
#include "core/views/framework_handler.h"

#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(FrameworkHandler);

void FrameworkHandler::OnFirstRun() { ForEachPresent(checkRegisterOnStart, &BaseView::CheckRegister); }

}  // namespace Orvik

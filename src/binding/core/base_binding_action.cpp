/*
 * Shows the stored value again on enabling, for bindings that ask for it.
 */
#include "binding/core/base_binding_action.h"

namespace Orvik {

ENGINE_REGISTER(BaseBindingAction);

void BaseBindingAction::OnEnable() {
    if (reloadOnEnable) OnShow(false);
}

}  // namespace Orvik

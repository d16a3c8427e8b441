/*
 * Evaluates a condition, inverts it when `reverse` is set, and passes the result to toggles, node
 * and subclass.
 */
#include "binding/actions/base_checkers.h"

namespace Orvik {

ENGINE_REGISTER(BaseChecker, BaseCheckScript);

void BaseChecker::Check() {
    const bool result = GetCheck() != reverse;
    OrvikExtensions::OnChanged(toggles, result);
    if (setActiveThis) GetNode().SetActive(result);
    OnCheck(result);
}

}  // namespace Orvik

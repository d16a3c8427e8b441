/*
 * Runs a service's start-up step once.
 */
#include "core/kernel/base_service.h"

#include "core/kernel/kernel.h"

namespace Orvik {

ENGINE_REGISTER(BaseService, OnServiceLoadingScript, OnServiceLoadedScript);

void BaseService::CheckRegister() {
    // The flag is set before the call, so a nested call does nothing.
    if (!std::exchange(register_, true)) Register();
}

Routine BaseService::WaitForOnKernelLoaded() {
    co_await Until(Kernel::IsLoaded);
    OnKernelLoaded();
}

}  // namespace Orvik

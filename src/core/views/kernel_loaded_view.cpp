#include "core/views/kernel_loaded_view.h"

#include "core/kernel/kernel.h"

namespace Orvik {

ENGINE_REGISTER(KernelLoadedView);

void KernelLoadedView::OnFirstRun() {
    // In the world, so that a view which is hidden while it waits is still told.
    StartWorldRoutine(WaitForOnKernelLoaded());
}

Routine KernelLoadedView::WaitForOnKernelLoaded() {
    co_await Until(Kernel::IsLoaded);
    OnKernelLoaded();
}

}  // namespace Orvik

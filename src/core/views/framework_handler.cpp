#include "core/views/framework_handler.h"

namespace Orvik {

ENGINE_REGISTER(FrameworkHandler);

void FrameworkHandler::OnFirstRun() {
    for (const Ref<BaseFrameworkView>& view : checkRegisterOnStart) {
        if (view) {
            view->CheckRegister();
        } else {
            Log::Error(Describe() + " lists a missing view");
        }
    }
}

}  // namespace Orvik

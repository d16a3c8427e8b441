#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A view of the SDK layer, which waits for the service host from its first run on.
class KernelLoadedView : public Component {
protected:
    void OnFirstRun() override;
    virtual void OnKernelLoaded() {}

private:
    Routine WaitForOnKernelLoaded();

    ENGINE_TYPE(KernelLoadedView, Component, ())
};

}  // namespace Orvik

#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// Registers views that are hidden at the start, and so would not be created until they are first shown.
class FrameworkHandler : public Component {
public:
    std::vector<Ref<BaseFrameworkView>> checkRegisterOnStart;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(FrameworkHandler, Component, (checkRegisterOnStart))
};

}  // namespace Orvik

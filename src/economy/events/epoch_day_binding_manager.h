#pragma once

#include "binding/core/index_binding_script.h"

namespace Orvik {

struct EpochBinding {
    /// A label for whoever edits the scene.
    std::string key;
    /// The first and the last day.
    Vec2Int dateRange{0};

    ENGINE_RECORD(EpochBinding, (key, dateRange))
};

/// Pushes, once, the index of the last range that holds today; 0 when none does.
class EpochDayBindingManager : public BaseFrameworkView {
public:
    std::vector<EpochBinding> data;
    IndexBindings bindings;

protected:
    void Register() override;

    ENGINE_TYPE(EpochDayBindingManager, BaseFrameworkView, (data, bindings))
};

}  // namespace Orvik

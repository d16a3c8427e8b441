#pragma once

#include "core/views/base_framework_view.h"
#include "game/rings/prelude.h"

namespace Brannoc {

/// Its node is shown exactly while no popup is.
class TurnOffWhenPopup : public BaseFrameworkView {
protected:
    void Register() override;

    ENGINE_TYPE(TurnOffWhenPopup, BaseFrameworkView, ())
};

/// Marks a scrolling list of levels.
class RxScrollLevelSelector : public Component {
    ENGINE_TYPE(RxScrollLevelSelector, Component, ())
};

}  // namespace Brannoc

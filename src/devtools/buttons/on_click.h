#pragma once

#include "engine/ui/controls/button.h"
#include "foundation/prelude.h"

namespace Orvik {

/// Runs `action` on each click for as long as `owner` lives. A test panel may leave out any of its buttons.
inline void OnClickOf(const Ref<Button>& button, Component& owner, Action action) {
    if (button) button->Clicked.Subscribe(std::move(action)).AddTo(owner);
}

}  // namespace Orvik

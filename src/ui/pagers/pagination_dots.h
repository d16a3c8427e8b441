#pragma once

#include "binding/core/toggle_script.h"

/// The row of dots below a pager or a carousel.
namespace Orvik::PaginationDots {

/// Replaces whatever is in the container. Without a container or a template there are no dots.
Toggles Make(const Ref<ToggleScript>& prefab, const Ref<Node>& container, int count);
/// Switches that dot on and every other off.
void Light(const Toggles& dots, int lit);

}  // namespace Orvik::PaginationDots

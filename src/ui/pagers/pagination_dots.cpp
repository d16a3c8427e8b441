/*
 * Builds a row of toggles from a template and lights one of them.
 */
#include "ui/pagers/pagination_dots.h"

#include "foundation/scene/hierarchy.h"

namespace Orvik::PaginationDots {

Toggles Make(const Ref<ToggleScript>& prefab, const Ref<Node>& container, int count) {
    Toggles dots;
    if (!container) return dots;
    // Happens even without a template, so old dots go in that case too.
    OrvikExtensions::DestroyAllChildren(container, true);
    while (prefab && Count(dots) < count) dots.push_back(Instantiate(prefab, container));
    return dots;
}

void Light(const Toggles& dots, int lit) {
    for (int i = 0; i < Count(dots); ++i) {
        // An index outside the row, such as -1, turns all of them off.
        if (dots[i]) dots[i]->OnChanged(i == lit);
    }
}

}  // namespace Orvik::PaginationDots

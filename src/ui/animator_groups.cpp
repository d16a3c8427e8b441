/*
 * Starts one chosen animation on a group of animators and joins the results into one completion.
 */
#include "ui/animator_groups.h"

namespace Orvik {

Completion AnimateAll(Animators animators, Completion (BaseRxAnimator::*animation)()) {
    return Completion::Defer([animators = std::move(animators), animation] {
        std::vector<Completion> parts;
        // Missing animators are skipped, and one that fails to start does not stop the rest.
        ForEachPresent(animators, [&](BaseRxAnimator& animator) {
            Guarded("an animator", [&] { parts.push_back((animator.*animation)()); });
        });
        return Completion::All(std::move(parts));
    });
}

}  // namespace Orvik

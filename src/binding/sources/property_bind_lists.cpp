/*
 * Spreads one integer over the lists of a source and ties refreshes to game events. Sources and
 * models call `Push` with each value, and `WatchEvents` once the kernel has loaded.
 */
#include "binding/sources/property_bind_lists.h"

#include "animation/counters/tween_display_script.h"
#include "binding/actions/property_change_scripts.h"
#include "binding/core/listed_events.h"
#include "binding/triggers/index_active.h"
#include "core/events/subject_controller.h"
#include "foundation/scene/hierarchy.h"

namespace Orvik {

void HandOver(Reactive<int>& property, const PropertyChangeScripts& changeScripts) {
    ForEachPresent(changeScripts, [&](IndexPropertyChangeScriptBase& script) { script.SetProperty(property); });
}

void PropertyBindLists::Push(int value, const Reactive<int>& property, const std::vector<IndexActive>& actives) const {
    OrvikExtensions::OnChanged(toggleOnEnableBindings, property.Value() > 0);
    OrvikExtensions::OnChanged(bindings, value);
    OrvikExtensions::OnChangedInt(toggleBindings, value);
    ForEachPresent(tweenScripts, [value](TweenDisplayScript& counter) { counter.TweenTo(value); });
    for (const IndexActive& active : actives) active.OnChanged(value);
    // The two lists are not opposites: a push of -2 turns `toggleBindings` on but hides both of
    // these.
    OrvikExtensions::SetActive(whenOn, value > 0);
    OrvikExtensions::SetActive(whenOff, value == 0);
}

void PropertyBindSchedule::WatchEvents(Component& owner, const Action& refresh) const {
    // The two tests are independent flags, so a `bind` of 9 (1 + 8) listens to both kinds of
    // event.
    if (FollowsChanges()) {
        ListedEvents(SubjectController::UniversalEvent(), bindInUniversalEvents).Subscribe(refresh).AddTo(owner);
    }
    if (HasFlag(bind, PropertyBindTime::OnGameMainEvents)) {
        ListedEvents(SubjectController::OnGameMainEvent(), gameMainEvents).Subscribe(refresh).AddTo(owner);
    }
}

}  // namespace Orvik

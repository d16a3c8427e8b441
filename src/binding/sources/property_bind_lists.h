#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "game/flow/game_events.h"

/// What an integer source feeds, and when. A source lists these settings among its own fields.

namespace Orvik {

class IndexPropertyChangeScriptBase;
class TweenDisplayScript;
struct IndexActive;

using PropertyChangeScripts = std::vector<Ref<IndexPropertyChangeScriptBase>>;

/// Gives each script the value that it is to change.
void HandOver(Reactive<int>& property, const PropertyChangeScripts& changeScripts);

struct PropertyBindLists {
    IndexBindings bindings;
    PropertyChangeScripts changeScripts;
    /// On for any value but 0.
    Toggles toggleBindings;
    std::vector<Ref<TweenDisplayScript>> tweenScripts;
    /// On while the property is above 0, whatever value is pushed.
    Toggles toggleOnEnableBindings;
    /// Shown above 0, and at 0: a negative value hides both.
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;

    void Push(int value, const Reactive<int>& property, const std::vector<IndexActive>& actives) const;
};

/// `AlwaysSubscribe` includes `OnEnable` and the universal events; `OnUniversalEvent` does nothing by itself.
ENGINE_ENUM(PropertyBindTime, None = 0, AlwaysSubscribe = 1, OnEnable = 2, OnUniversalEvent = 4, OnGameMainEvents = 8);
ENGINE_FLAGS(PropertyBindTime);

struct PropertyBindSchedule {
    PropertyBindTime bind = PropertyBindTime::AlwaysSubscribe;
    std::vector<int> bindInUniversalEvents;
    std::vector<GameMainEvent> gameMainEvents;

    bool FollowsChanges() const { return HasFlag(bind, PropertyBindTime::AlwaysSubscribe); }
    bool PushesOnEnable() const { return FollowsChanges() || HasFlag(bind, PropertyBindTime::OnEnable); }
    /// Calls `refresh` at the listed events for as long as `owner` lives.
    void WatchEvents(Component& owner, const Action& refresh) const;
};

}  // namespace Orvik

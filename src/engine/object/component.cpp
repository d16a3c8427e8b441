/*
 * Passes a component's requests on to the run's `Lifecycle`, its scheduler and the timers.
 * Routines are collected in `routines_`, while timers are tied to the component itself, so
 * `StopAllRoutines` does not end timers.
 */
#include "engine/object/component.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/object/lifecycle.h"
#include "engine/object/log.h"
#include "engine/object/per_run.h"
#include "engine/reflect/register.h"
#include "engine/time/scheduler.h"
#include "engine/time/timers.h"

namespace Engine {

ENGINE_REGISTER(Component);
ENGINE_REGISTER_METHODS(Component, Enabled, SetEnabled);

void Component::SetEnabled(bool enabled) {
    // The new value is stored before `Refresh` runs, and setting the value it already has does
    // nothing.
    if (std::exchange(enabled_, enabled) != enabled) PerRun<Lifecycle>().Refresh(*this);
}

void Component::DestroyComponent() { PerRun<Lifecycle>().DestroyLater(this); }

// Without a node the path is left empty, giving ":Type".
std::string Component::Describe() const { return fmt::format("{}:{}", node_ ? node_->Path() : "", GetType().Name()); }

Subscription Component::StartRoutine(Routine routine) {
    if (!node_->ActiveInHierarchy()) {
        Log::Warning(Describe() + " cannot start a routine while its node is inactive");
        return {};
    }
    return PerRun<Scheduler>().StartRoutine(std::move(routine), {}, &routines_);
}

void Component::StopAllRoutines() { routines_.Clear(); }

Subscription Component::After(float seconds, Action action, Clock clock) {
    return StartTimer(seconds, std::move(action), clock).AddTo(*this);
}

Subscription Component::Every(float seconds, Action action, Clock clock) {
    return StartInterval(seconds, std::move(action), clock).AddTo(*this);
}

// Matches by position: the third component of the original's node gives the third of the copy's.
// Both nodes must therefore hold their components in the same order; `at` throws if the copy has
// too few.
Component& CounterpartOf(const Component& original, const Node& copy) {
    const auto& components = original.GetNode().Components();
    const auto place = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *copy.Components().at(place - components.begin());
}

}  // namespace Engine

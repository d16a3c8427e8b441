#pragma once

#include <memory>
#include <utility>

#include "engine/object/errors.h"
#include "engine/object/per_run.h"
#include "engine/reactive/subscription.h"

/// The outside services of a world. Each is an interface in this folder, with a virtual destructor; a platform provides
/// the implementations before the first scene is loaded.
namespace Engine::Services {

template <class Interface>
struct Slot {
    std::unique_ptr<Interface> service;
};

/// Makes an `Implementation` the world's `Interface`, in place of any earlier one.
template <class Interface, class Implementation, class... Arguments>
Implementation& Provide(Arguments&&... arguments) {
    auto service = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& provided = *service;
    PerRun<Slot<Interface>>().service = std::move(service);
    return provided;
}

/// Null when the platform has none.
template <class Interface>
Interface* Find() {
    return PerRun<Slot<Interface>>().service.get();
}

/// Raises `NullError` when the platform has none.
template <class Interface>
Interface& Get() {
    return Require(Find<Interface>(), "this platform does not provide the service");
}

/// The implementation, for a test that scripts it: `Services::GetAs<Store, LocalStore>()`.
template <class Interface, class Implementation>
Implementation& GetAs() {
    return dynamic_cast<Implementation&>(Get<Interface>());
}

/// How a service answers: on a later frame, at least `realSeconds` from now, whatever the time scale. Callbacks run in
/// the order in which they fall due, and those due together in the order of posting, each behind an error boundary.
void Post(Action callback, float realSeconds = 0);

/// The frame's step.
void DeliverCallbacks();

}  // namespace Engine::Services

/*
 * Checks and runs the calls that scene data attaches to an event. `AfterRead` looks up the method
 * and tries its argument while loading; `Make` repeats the lookup and the conversion at each
 * invocation.
 */
#include "engine/scene/scene_event.h"

#include <fmt/format.h>

#include "engine/object/errors.h"
#include "engine/reflect/register.h"

namespace Engine {
namespace {

const MethodInfo& MethodOf(const SceneEvent::Call& call) {
    const TypeInfo& type = call.target->GetType();
    const MethodInfo* method = type.FindMethod(call.method);
    if (!method) throw DataError(fmt::format("{} has no registered method \"{}\"", type.Name(), call.method));
    return *method;
}

OwnedValue ArgumentFor(const MethodInfo& method, const JsonText& given) {
    OwnedValue argument(method.parameter());
    if (!given.text.empty() && !ReadJson(argument.value, given.text)) {
        throw DataError(fmt::format("{} cannot take the argument {}", method.name, given.text));
    }
    return argument;
}

void Make(const SceneEvent::Call& call, const JsonText& value) {
    const MethodInfo& method = MethodOf(call);
    // The method expects the address of the type that registered it, which may be a base of the
    // target's own type.
    void* object = ValueOf(*call.target).AddressAs(*method.owner);
    if (method.parameter) {
        method.call(object, ArgumentFor(method, call.argument.text.empty() ? value : call.argument).value.address);
    } else {
        method.call(object, nullptr);
    }
}

}  // namespace

ENGINE_REGISTER(SceneEvent, SceneEvent::Call);

void SceneEvent::Call::AfterRead() const {
    if (!target) return;
    const MethodInfo& called = MethodOf(*this);
    if (called.parameter) {
        // The converted value is dropped, as the conversion is run for the error it may raise.
        ArgumentFor(called, argument);
    } else if (!argument.text.empty()) {
        throw DataError(fmt::format("{} takes no argument", method));
    }
}

void SceneEvent::InvokeWith(const JsonText& value) const {
    // The loop walks a copy, so a called method may change `calls` without breaking it.
    for (const Call& call : std::vector(calls)) {
        if (call.target) Guarded(call.method, [&] { Make(call, value); });
    }
}

}  // namespace Engine

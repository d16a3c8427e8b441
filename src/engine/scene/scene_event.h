#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/reflect/json.h"

namespace Engine {

/// Calls that scene data wires to an event: `[{ "target": "Lamp", "method": "SetActive", "argument": true }]`.
/// The methods are those named in `ENGINE_REGISTER_METHODS`. Listeners in code use a `Subject` instead.
struct SceneEvent {
    struct Call {
        Ref<Object> target;
        std::string method;
        JsonText argument;

        /// A method that does not exist, or an argument that does not fit it, stops the load.
        void AfterRead() const;

        ENGINE_RECORD(Call, (target, method, argument))
    };

    std::vector<Call> calls;

    /// Each call is an error boundary. One whose target is gone is skipped.
    void Invoke() const { InvokeWith({}); }

    /// `value` goes to the methods that take an argument and were given none in data.
    template <class T>
    void Invoke(const T& value) const {
        if (!calls.empty()) InvokeWith({ToJson(value)});
    }

    ENGINE_RECORD(SceneEvent, (calls))

private:
    void InvokeWith(const JsonText& value) const;
};

}  // namespace Engine

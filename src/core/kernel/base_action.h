#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A list of callbacks that can be emptied, which makes it a one-shot signal. `BaseAction<>` takes no argument.
template <class T = Unit>
class BaseAction {
public:
    /// `callback` takes the value or nothing. Disposing the handle removes it; a component adds `.AddTo(*this)`.
    template <class Callback>
    Subscription Add(Callback callback) {
        return callbacks_.Subscribe(std::move(callback));
    }

    void Invoke(const T& value = T()) const { callbacks_.Publish(value); }

    /// Empties the list. An `Invoke` that is under way still reaches everyone.
    void Destroy() { callbacks_ = Subject<T>(); }

private:
    Subject<T> callbacks_;
};

/// These two start with one callback, which logs the value.
class BooleanAction : public BaseAction<bool> {
public:
    BooleanAction();
};

class IntAction : public BaseAction<int> {
public:
    IntAction();
};

}  // namespace Orvik

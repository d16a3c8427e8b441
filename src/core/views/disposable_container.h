#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Something that owns subscriptions and ends them with itself.
class IDisposableContainer {
public:
    virtual SubscriptionGroup& Disposer() = 0;
    virtual bool IsDisposed() const = 0;

protected:
    ~IDisposableContainer() = default;
};

namespace DisposableContainerExtensions {
/// Ties a subscription to any container; for a component, `.AddTo(component)` says the same. When the container has
/// been disposed, the subscription is ended and `std::logic_error` raised.
Subscription DisposeWith(const Subscription& disposable, IDisposableContainer& container);
}  // namespace DisposableContainerExtensions

}  // namespace Orvik

/*
 * Hands a subscription to its container's group or, when the container is already disposed, ends
 * it before throwing, so that the failed call leaves no live subscription without an owner.
 */
#include "core/views/disposable_container.h"

namespace Orvik::DisposableContainerExtensions {

Subscription DisposeWith(const Subscription& disposable, IDisposableContainer& container) {
    if (!container.IsDisposed()) return disposable.AddTo(container.Disposer());

    disposable.Dispose();
    const auto* described = dynamic_cast<const Reflected*>(&container);
    throw std::logic_error(fmt::format("DisposeWith on {} object is already disposed",
                                       described ? described->GetType().Name() : "IDisposableContainer"));
}

}  // namespace Orvik::DisposableContainerExtensions

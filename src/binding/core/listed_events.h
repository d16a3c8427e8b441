#pragma once

#include "foundation/prelude.h"

namespace Orvik {

template <class T>
bool IsListed(const T& value, const std::vector<T>& list) {
    return std::ranges::find(list, value) != list.end();
}

/// The events that a component's list names. The list is read at each event, so it must outlive the subscription.
template <class T>
Observable<T> ListedEvents(const Observable<T>& events, const std::vector<T>& list) {
    return events.Where([&list](const T& event) { return IsListed(event, list); });
}

}  // namespace Orvik

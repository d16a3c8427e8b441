#pragma once

#include <any>
#include <typeindex>

#include "foundation/prelude.h"

/// One value of each type, for whatever is not a hosted service.
namespace Orvik::ServiceLocator {

struct Services : std::unordered_map<std::type_index, std::any> {};

/// Replaces an earlier one.
template <class T>
void Register(T serviceInstance) {
    PerRun<Services>()[typeid(T)] = std::move(serviceInstance);
}

/// Raises `std::out_of_range` when there is none.
template <class T>
T Resolve() {
    return std::any_cast<T>(PerRun<Services>().at(typeid(T)));
}

inline void Reset() { PerRun<Services>().clear(); }

}  // namespace Orvik::ServiceLocator

#pragma once

#include <cstddef>

namespace Engine {

namespace Detail {
std::size_t NewPerRunSlot();
void* PerRunObject(std::size_t slot, void* (*create)(), void (*destroy)(void*));
}  // namespace Detail

/// The current world's one `T`, made on first use. This is where everything "process-wide" lives, so that a new world
/// is a true restart. Give each use a struct of its own.
template <class T>
T& PerRun() {
    static const std::size_t slot = Detail::NewPerRunSlot();
    return *static_cast<T*>(Detail::PerRunObject(
        slot, []() -> void* { return new T(); }, [](void* object) { delete static_cast<T*>(object); }));
}

}  // namespace Engine

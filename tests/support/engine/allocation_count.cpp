/*
 * Counts a thread's heap allocations through a replaced global operator new, or through the
 * address sanitizer's hooks in a build that has it. Both routes end in a note that adds to the
 * thread's running total while a counter lives.
 */
#include "support/engine/allocation_count.h"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Engine {
namespace {

thread_local std::int64_t allocations = 0;
// A number and not a flag, so counters can nest. The total is never reset, and each counter
// subtracts its own start.
thread_local int counters = 0;

void Note() {
    if (counters > 0) ++allocations;
}

#if __has_feature(address_sanitizer)
// The sanitizer's own operator new cannot be replaced, but it tells its hooks of every allocation.
void OnAllocation(const volatile void* /*memory*/, std::size_t /*size*/) { Note(); }
void OnRelease(const volatile void* /*memory*/) {}

// The variable exists for its initialiser, which installs the hooks during static initialisation.
[[maybe_unused]] const bool kHooked = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0;
#endif

}  // namespace

AllocationCount::AllocationCount() : start_(allocations) { ++counters; }
// The number is per thread, so a counter must end on the thread that made it.
AllocationCount::~AllocationCount() { --counters; }

std::int64_t AllocationCount::Value() const { return allocations - start_; }

}  // namespace Engine

#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    Engine::Note();
    // malloc may return null for a size of 0, which would look like a failure, so one byte is
    // requested.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
#endif

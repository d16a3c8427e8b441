#pragma once

#include <cstdint>

namespace Engine {

/// Counts the heap allocations that this thread makes while it lives.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    std::int64_t Value() const;

private:
    std::int64_t start_;
};

}  // namespace Engine

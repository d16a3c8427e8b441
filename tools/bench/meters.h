#pragma once

#include <cstdint>

/// What the process has used so far.
namespace Brannoc::Bench {

/// Calls of `operator new`.
std::int64_t Allocations();
/// Of all threads, because a software graphics driver draws on threads of its own.
double CpuSeconds();
double ResidentMegabytes();

}  // namespace Brannoc::Bench

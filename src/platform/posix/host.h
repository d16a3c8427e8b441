#pragma once

#include "engine/time/date_time.h"

/// What the operating system says about the machine.
namespace Platform::Host {

Engine::DateTime UtcNow();
Engine::TimeSpan UtcOffset();

/// Whether any interface but the loopback is up and has an address. Nothing is sent to find out.
bool HasNetwork();

/// Gives the free pages of the heap back to the system, where the C library can. Loading frees many small blocks
/// scattered between those still in use, which the heap would otherwise keep.
void ReturnFreeMemory();

}  // namespace Platform::Host

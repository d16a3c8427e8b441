/*
 * Answers questions about the clock and the network interfaces straight from the system, and trims
 * the heap, with no state kept between calls.
 */
#include "platform/posix/host.h"

#include <chrono>
#include <ctime>

#include <ifaddrs.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <net/if.h>

namespace Platform::Host {

using Engine::DateTime;
using Engine::TimeSpan;

DateTime UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

TimeSpan UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC and includes summer time, so one hour ahead is 3600
    // times the ticks in a second.
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    // Where the question cannot be asked, let a transfer find out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Platform::Host

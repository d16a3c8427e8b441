#pragma once

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {

/// Graphics drivers and the desktop's message bus are unloaded without freeing what they allocated, which is not our
/// leak. What is allocated while one of these lives is left out of the leak check.
struct DriverAllocations {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler unchecked;
#endif
};

}  // namespace Platform

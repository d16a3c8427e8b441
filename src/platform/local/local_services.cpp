#include "platform/local/local_services.h"

#include "engine/services/services.h"

namespace Platform {

void InstallLocalServices() {}

}  // namespace Platform

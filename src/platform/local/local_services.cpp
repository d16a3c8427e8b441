#include "platform/local/local_services.h"

#include "engine/services/services.h"
#include "platform/local/local_remote_config.h"

namespace Platform {

void InstallLocalServices() { Engine::Services::Provide<Engine::RemoteConfig, LocalRemoteConfig>(); }

}  // namespace Platform

/*
 * Binds each service interface named here to its local class, so that code can ask Services for
 * the interface and stay unaware of the class behind it.
 */
#include "platform/local/local_services.h"

#include "engine/services/services.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_social_login.h"
#include "platform/local/local_store.h"

namespace Platform {

void InstallLocalServices() {
    using namespace Engine;
    // The interface comes first and its local class second. No settings are passed, so fields such
    // as delaySeconds start at the defaults in their headers.
    Services::Provide<AdNetwork, LocalAdNetwork>();
    Services::Provide<Analytics, LocalAnalytics>();
    Services::Provide<Attribution, LocalAttribution>();
    Services::Provide<Consent, LocalConsent>();
    Services::Provide<CrashReporter, LocalCrashReporter>();
    Services::Provide<Installations, LocalInstallations>();
    Services::Provide<RemoteConfig, LocalRemoteConfig>();
    Services::Provide<SocialLogin, LocalSocialLogin>();
    Services::Provide<Store, LocalStore>();
}

}  // namespace Platform

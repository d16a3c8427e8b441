/*
 * Registers the three placeholder networks with the engine and lets the remote
 * `mediation_platform` value switch on `AdsInstanceIronSource`.
 */
#include "sdk/ads/empty_ads_instances.h"

#include "core/remote/remote_config_helper.h"

namespace Orvik {

ENGINE_REGISTER(EmptyAdsInstance, AdsInstanceIronSource, AdsInstanceMaxLovin);

bool AdsInstanceIronSource::IsRemoteActive() const {
    return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform) == "iron_source";
}

}  // namespace Orvik

#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/services/event_values.h"

namespace Engine {

enum class MediationNetwork : int { GoogleAdMob = 1, IronSource = 2, AppLovinMax = 3 };

/// Is told where an install or an opening of the app came from. The data is JSON.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Relates installs, events and revenue to the campaigns that brought the user.
class Attribution {
public:
    struct AdRevenue {
        std::string network;
        MediationNetwork mediation;
        double revenue = 0;
        std::string currencyCode;
        AttributionValues extra;
    };

    virtual ~Attribution() = default;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetDebug(bool debug) = 0;
    /// The developer key is a secret, which is never logged.
    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            Ref<ConversionListener> listener) = 0;
    virtual void Start() = 0;
    virtual void StartAdRevenue() = 0;

    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

    /// Counts a tap on the promotion of another app and opens its page in the store.
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const AttributionValues& values) = 0;
    virtual void RecordPromotionImpression(const std::string& appId, const std::string& campaign,
                                           const AttributionValues& values) = 0;
};

}  // namespace Engine

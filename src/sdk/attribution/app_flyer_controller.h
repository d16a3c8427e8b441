#pragma once

#include "core/kernel/base_service.h"
#include "engine/services/attribution.h"

namespace Orvik {

/// The attribution service. It gives the install one user id for all back-ends, forwards attribution events, and tells
/// analytics once where the install came from.
class AppFlyerController : public BaseService, public ConversionListener {
public:
    /// A secret of the build, which is never logged.
    std::string devKey;
    std::string appID_GP;
    std::string appID_IOS;
    std::string UWPAppID;
    bool isDebug = false;

    /// Made on first use.
    static std::string CustomerUserId();
    static void SetCustomerUserId(const std::string& id);
    static bool ConversionLogged();
    static void SetConversionLogged(bool logged);
    static bool Firebase() { return ConversionLogged(); }
    static void SetFirebase(bool logged) { SetConversionLogged(logged); }
    bool GetConversionData() const { return true; }

    void SendEvent(const std::string& eventName, const AttributionValues& eventValues = {});

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Register() override;

private:
    Routine ShareUserId();
    Routine LogConversion(std::string conversionData);

    ENGINE_TYPE(AppFlyerController, BaseService, (devKey, appID_GP, appID_IOS, UWPAppID, isDebug))
};

}  // namespace Orvik

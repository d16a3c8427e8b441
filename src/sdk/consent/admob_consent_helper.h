#pragma once

#include "foundation/prelude.h"

/// Reads the answer that the consent service has stored, in the form of the IAB's transparency and consent framework:
/// strings whose n-th digit answers for purpose or vendor n.
namespace Orvik::AdmobConsentHelper {

/// The ad network's number in the framework's list of vendors.
inline constexpr int GOOGLE_ID = 755;

enum class DataUsagePurpose : int {
    storeAndAccessInformationOnADevice = 1,
    selectBasicAds,
    createAPersonalisedAdsProfile,
    selectPersonalisedAds,
    createAPersonalisedContentProfile,
    selectPersonalisedContent,
    measureAdPerformance,
    measureContentPerformance,
    applyMarketResearchToGenerateAudienceInsights,
    developAndImproveProducts,
};

bool IsGDPR();
bool CanShowAds();
bool CanShowPersonalizedAds();

/// This device's test-device hash, in upper case.
std::string GetDeviceID();
void Reset();

/// The answer lies in the app's own preferences here, so there is no other store to acquire or to list.
inline void Acquired() {}
inline std::map<std::string, std::string> GetAll() { return {}; }
int GetInt(std::string_view key, int defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue);
inline std::string getConsentInfo() { return {}; }

}  // namespace Orvik::AdmobConsentHelper

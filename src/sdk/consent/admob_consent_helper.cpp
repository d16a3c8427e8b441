/*
 * Derives from the stored consent strings whether ads, and personalised ads, may be shown. Each
 * question comes down to SaysYes on single digits, asked for the vendor and for the purpose.
 */
#include "sdk/consent/admob_consent_helper.h"

#include "core/utilities/sdk_extensions.h"
#include "engine/services/consent.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"

namespace Orvik::AdmobConsentHelper {
namespace {

using enum DataUsagePurpose;

// Positions count from one, so position 2 reads digits[1], and "0100" says yes. A missing or too
// short string means no.
bool SaysYes(std::string_view key, int position) {
    const std::string digits = GetString(key, "");
    return HasIndex(digits, position - 1) && digits[position - 1] == '1';
}

bool HasConsent(DataUsagePurpose purpose) {
    return SaysYes("IABTCF_VendorConsents", GOOGLE_ID) && SaysYes("IABTCF_PurposeConsents", static_cast<int>(purpose));
}

// Legitimate interest replaces consent only if both the vendor and the purpose have it.
bool HasConsentOrInterest(DataUsagePurpose purpose) {
    return HasConsent(purpose) || (SaysYes("IABTCF_VendorLegitimateInterests", GOOGLE_ID) &&
                                   SaysYes("IABTCF_PurposeLegitimateInterests", static_cast<int>(purpose)));
}

}  // namespace

bool IsGDPR() { return GetInt("IABTCF_gdprApplies", 0) == 1; }

bool CanShowAds() {
    constexpr std::array kNeeded{selectBasicAds, measureAdPerformance, applyMarketResearchToGenerateAudienceInsights,
                                 developAndImproveProducts};
    // Storage on the device needs real consent; the other four purposes accept either basis. With
    // nothing stored the answer is no, whatever IsGDPR says.
    return HasConsent(storeAndAccessInformationOnADevice) && std::ranges::all_of(kNeeded, HasConsentOrInterest);
}

bool CanShowPersonalizedAds() {
    return CanShowAds() && HasConsent(createAPersonalisedAdsProfile) && HasConsent(selectPersonalisedAds);
}

std::string GetDeviceID() { return ToUpper(VostrelExtenstions::GetAdmobTestDeviceID()); }

void Reset() { Services::Get<Consent>().Reset(); }

int GetInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

}  // namespace Orvik::AdmobConsentHelper

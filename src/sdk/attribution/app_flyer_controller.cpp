/*
 * Starts the attribution service under a stored user id, shares that id with analytics and crash
 * reporting, and turns the first conversion answer into an analytics event. Register sets
 * everything going, and the answers come back through the listener methods. Work that needs
 * analytics runs in routines that first wait for it to settle. The user id and the mark for a
 * logged conversion live in the preferences, so they outlast a run.
 */
#include "sdk/attribution/app_flyer_controller.h"

#include <fmt/ranges.h>

#include "core/utilities/sdk_extensions.h"
#include "core/utilities/serialization_extensions.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/attribution/conversion_data.h"

namespace Orvik {

ENGINE_REGISTER(AppFlyerController);

namespace {

constexpr char kCustomerUserIdKey[] = "CustomerUserId";
constexpr char kConversionLoggedKey[] = "ConversionLogged";
constexpr float kInitializeSeconds = 2;
constexpr float kAnalyticsSettleSeconds = 3;

// Waits for analytics to be ready and then three seconds more, so nothing is sent in its first
// moments.
Routine UntilAnalyticsHasSettled() {
    co_await Until(Vostrel::VostrelAnalyticTracker::FirebaseReady);
    co_await Seconds(kAnalyticsSettleSeconds);
}

void LogCallback(std::string_view label, std::string_view text) { Log::Info(fmt::format("{} {}", label, text)); }

}  // namespace

std::string AppFlyerController::CustomerUserId() {
    // An id is generated only when none is stored. One set through SetCustomerUserId before the
    // first read is therefore kept.
    if (!Preferences::Has(kCustomerUserIdKey)) SetCustomerUserId(Korrin::Util::generateKorrinUserID());
    return Preferences::GetString(kCustomerUserIdKey);
}

void AppFlyerController::SetCustomerUserId(const std::string& id) { Preferences::SetString(kCustomerUserIdKey, id); }
bool AppFlyerController::ConversionLogged() { return Preferences::GetInt(kConversionLoggedKey) == 1; }
void AppFlyerController::SetConversionLogged(bool logged) { Preferences::SetInt(kConversionLoggedKey, logged); }

void AppFlyerController::Register() {
    using OrvikSerializationExtensions::RemoveWhiteSpace;
    BaseService::Register();

    Attribution& attribution = Services::Get<Attribution>();
    // The id is set before Start, so the service knows it from the moment it runs.
    attribution.SetCustomerUserId(CustomerUserId());
    attribution.SetDebug(isDebug);
    // Passing `this` makes the controller the listener for conversion data and app-open answers.
    attribution.Initialize(RemoveWhiteSpace(devKey), RemoveWhiteSpace(appID_GP), this);
    attribution.Start();
    attribution.StartAdRevenue();

    // Readiness follows a fixed delay and does not depend on a conversion answer having arrived.
    After(kInitializeSeconds, [this] { SetInitialized(true); });
    StartRoutine(ShareUserId());
}

Routine AppFlyerController::ShareUserId() {
    co_await UntilAnalyticsHasSettled();
    // The id is read after the wait, so one that was replaced in the meantime is the one shared.
    Services::Get<Analytics>().SetUserId(CustomerUserId());
    Services::Get<CrashReporter>().SetUserId(CustomerUserId());
}

void AppFlyerController::SendEvent(const std::string& eventName, const AttributionValues& eventValues) {
    Services::Get<Attribution>().SendEvent(eventName, eventValues);
}

void AppFlyerController::OnConversionDataSuccess(const std::string& conversionData) {
    LogCallback("didReceiveConversionData", conversionData);
    if (ConversionLogged()) return;
    Log::Info("orvik first conversionData: " + conversionData);
    StartRoutine(LogConversion(conversionData));
}

void AppFlyerController::OnConversionDataFail(const std::string& error) {
    LogCallback("didReceiveConversionDataWithError", error);
}

void AppFlyerController::OnAppOpenAttribution(const std::string& attributionData) {
    LogCallback("onAppOpenAttribution", attributionData);
}

void AppFlyerController::OnAppOpenAttributionFailure(const std::string& error) {
    LogCallback("onAppOpenAttributionFailure", error);
}

// The text is taken by value because the routine outlives the callback that started it, and a
// reference could dangle after the wait.
Routine AppFlyerController::LogConversion(std::string conversionData) {
    co_await UntilAnalyticsHasSettled();
    // Two answers can both pass the check in OnConversionDataSuccess during the wait. The routine
    // that resumes first sets the mark, and the other ends here.
    if (ConversionLogged()) co_return;
    SetConversionLogged(true);
    Log::Info("orvik: FonConversionDataSuccess" + conversionData);

    const auto entries = ReadConversionData(conversionData);
    // The mark is already set at this point, so text that is not a JSON object also uses up the
    // single report.
    if (!entries) co_return;
    std::vector<AnalyticsParameter> parameters;
    std::vector<std::string> texts;
    for (const ConversionParameter& entry : *entries) {
        parameters.push_back(entry.Param());
        texts.push_back(entry.LogText());
    }
    Log::Info(fmt::format("orvik: {}", fmt::join(texts, ",")));
    Services::Get<Analytics>().LogEvent("af_conversion_data", parameters);
}

}  // namespace Orvik

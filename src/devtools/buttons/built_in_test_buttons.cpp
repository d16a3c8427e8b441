/*
 * Turns a click into one test action, picked by the `Enum` value set on the component.
 * `BuiltInButtonTestSdk` subscribes to the button on its own node, while `BuiltInButtonTest`
 * overrides the click method of `BaseButton`. Both send the click through a switch whose cases
 * return, so what comes after the switch is reached by unlisted values alone. The ads cases look
 * up the manager at the click and keep no reference to it. The helpers hold the actions that take
 * more than one call.
 */
#include "devtools/buttons/built_in_test_buttons.h"

#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/preferences/player_prefs.h"
#include "core/saves/session_data.h"
#include "core/utilities/sdk_extensions.h"
#include "devtools/buttons/on_click.h"
#include "engine/device/screen.h"
#include "engine/device/system.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "foundation/storage/saved_data.h"
#include "foundation/text/bool_text.h"
#include "game/flow/base_game_controller.h"
#include "sdk/admob/ads_instance_admob.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/records/level_logs.h"
#include "sdk/consent/admob_consent_helper.h"

namespace Orvik {

ENGINE_REGISTER(BuiltInButtonTestSdk, BuiltInButtonTest);

namespace {

// Looked up again on each call, so no button holds on to the service. The kernel must already have
// it, because the result is dereferenced at once.
AdsManager& Ads() { return *Kernel::ResolveDirty<AdsManager>(); }

void LogService(std::string_view line) { UIDebugLog::Log(line, LogType::Service); }

float SafeHeight() { return Screen::SafeArea().size.y; }

void PostLevelStart(std::string level) {
    Vostrel::VostrelLogLevelStart log;
    log.level = std::move(level);
    log.Post();
}

// Reads the slot, adds and writes back through `Set`, so the change goes through the reactive
// property. A slot at 10 with an amount of 5 ends at 15, and a negative amount lowers it. No limit
// is applied here.
void AddToSession(int slot, int amount) {
    Reactive<int>& property = BaseFrameworkView::SessionData().GetCustomProperty(slot);
    property.Set(property.Value() + amount);
}

// Clears two places: the consent held by the Admob instance and the answer cached in the
// preferences under the enum entry's name. With just the first, the cached answer would outlive
// the reset.
void ResetConsent() {
    Ads().Resolve<AdsInstanceAdmob>().ResetGDPR();
    Preferences::Delete(EnumName(PlayerPrefEnum::cache_consent_admob));
}

void LogGameAndLayout() {
    BaseFrameworkView::BaseGameController().LogCustomForTesting();
    // Any height lost to the safe area counts as a notch: 2208 of 2340 gives true, 2340 of 2340
    // gives false. A cut-out that narrows just the width is not noticed.
    const bool hasNotch = SafeHeight() < static_cast<float>(Screen::Height());
    LogService(fmt::format("AdsManager.BannerHeight {} HaveNotch{}  Screen.height{} ", AdsManager::BannerHeight(),
                           BoolText(hasNotch), Screen::Height()));
}

void WipeAndQuit() {
    // Comes before the deletion, so that no save from this side can write the old data back once
    // it is gone.
    BaseLoadReactiveData::SetIgnoreSave(true);
    OrvikExtensions::DeleteData();
    // The level's save, the events and the services also write on the way out.
    SaveFiles::StopSaving();
    System::Quit();
}

}  // namespace

void BuiltInButtonTestSdk::OnFirstRun() {
    // The subscription ends with this component. On a node without a button nothing is wired.
    OnClickOf(GetComponent<Button>(), *this, [this] { OnClick(); });
}

void BuiltInButtonTestSdk::OnClick() {
    switch (Enum) {
        case BuiltInFunctionTestSdk::FillTestAds: return Ads().EnableTestAdsThenClearAds();
        case BuiltInFunctionTestSdk::ShowAdsIds: return Ads().ShowAdsIds();
        case BuiltInFunctionTestSdk::ShowStatistics: return ShowStatistic();
        case BuiltInFunctionTestSdk::Vibrate: return;
        case BuiltInFunctionTestSdk::AdmobInspector: return Ads().ShowDebugInspector();
        case BuiltInFunctionTestSdk::ShowInters:
            Ads().ShowInterstitial(Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial("test"));
            return;
        case BuiltInFunctionTestSdk::LogStartLevel1000: return PostLevelStart("1000");
    }
    // Reached by a number that has no case, such as 1 or 2, which the enum skips between
    // `FillTestAds` at 0 and `ShowAdsIds` at 3.
    throw std::out_of_range("Enum");
}

// Uses no member, so `BuiltInButtonTest` can call it although it does not derive from this class.
void BuiltInButtonTestSdk::ShowStatistic() {
    LogService(fmt::format("refreshRate:{}", Screen::RefreshRate()));
    LogService(fmt::format("Screen.safeArea.height:{}", SafeHeight()));
    LogService(fmt::format("Screen.height:{}", Screen::Height()));
}

// The numbers match those of the SDK enum up to `AdmobInspector` at 6 and differ from there: 7 is
// `AddSessionDataValue` here but `ShowInters` there. A number stored for one class therefore can't
// be carried over to the other.
void BuiltInButtonTest::OnClick() {
    // The base class handles the click first, so its part is done even when the action quits the
    // game or the switch throws.
    BaseButton::OnClick();
    switch (Enum) {
        case BuiltInFunctionTest::FillTestAds: return Ads().EnableTestAdsThenClearAds();
        case BuiltInFunctionTest::ShowAdsIds: return Ads().ShowAdsIds();
        case BuiltInFunctionTest::ShowStatistics: return BuiltInButtonTestSdk::ShowStatistic();
        case BuiltInFunctionTest::Vibrate: return OrvikVibration::Vibration(value);
        case BuiltInFunctionTest::AdmobInspector: return Ads().ShowDebugInspector();
        case BuiltInFunctionTest::AddSessionDataValue: return AddToSession(value, value2);
        case BuiltInFunctionTest::ResetGDPR: return ResetConsent();
        case BuiltInFunctionTest::SetTestDevice: return VostrelExtenstions::SetTestDeviceAdmob(/*remove=*/value == 0);
        case BuiltInFunctionTest::LogCustom: return LogGameAndLayout();
        case BuiltInFunctionTest::DeleteAllDataQuit: return WipeAndQuit();
        case BuiltInFunctionTest::ConsentStatus:
            return LogService("AdmobConsentHelper.CanShowAds()" + BoolText(AdmobConsentHelper::CanShowAds()));
    }
    throw std::out_of_range("Enum");
}

}  // namespace Orvik

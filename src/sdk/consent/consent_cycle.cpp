#include "sdk/consent/consent_cycle.h"

#include "core/kernel/kernel.h"
#include "core/preferences/player_prefs.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/consent/admob_consent_helper.h"

namespace Orvik {

using Vostrel::CustomVostrelLog;
using Vostrel::vostrel_log_enum;

namespace {

/// Consent events also go to the on-screen log, so that a tester sees the answer arrive.
constexpr int kShownOnScreen = 2;

void PostConsentEvent(CustomVostrelLog log) { log.Post(/*logAf=*/false, kShownOnScreen); }

/// Cycles that ask while a form is up share it, so that one form is counted once and its answer is reported once.
struct SharedForm {
    /// Cycles that wait for the form on screen to be dismissed.
    int waiting = 0;
    /// Forms shown in this run, and the last of them that has been reported as shown and as answered.
    int shown = 0;
    int impressionPosted = 0;
    int answerPosted = 0;
};

SharedForm& Form() { return PerRun<SharedForm>(); }

}  // namespace

bool ConsentCycle::IsConsentCached() {
    return Preferences::GetInt(EnumName(PlayerPrefEnum::cache_consent_admob), 0) == 1;
}

void ConsentCycle::SetConsentCached(bool cached) {
    Preferences::SetInt(EnumName(PlayerPrefEnum::cache_consent_admob), cached ? 1 : 0);
}

std::vector<std::string> ConsentCycle::TestDevices(const std::vector<std::string>& listed) {
    std::vector<std::string> devices{"SIMULATOR"};
    devices.insert(devices.end(), listed.begin(), listed.end());
    if (std::string stored = Preferences::GetString(EnumName(PlayerPrefEnum::test_device_id), ""); !stored.empty()) {
        devices.push_back(std::move(stored));
    }
    return devices;
}

Consent& ConsentCycle::ConsentService() { return Services::Get<Consent>(); }

void ConsentCycle::RecordConfirmation() const {
    SetConsentCached(true);
    if (std::exchange(Form().answerPosted, formNumber_) == formNumber_) return;
    const bool consents = AdmobConsentHelper::CanShowAds();
    PostConsentEvent(CustomVostrelLog("confirm_consent"));
    PostConsentEvent(
        CustomVostrelLog(consents ? vostrel_log_enum::cmp_user_consent : vostrel_log_enum::cmp_user_do_not_consent));
    Kernel::Resolve<FireBaseController>().SetUserProperty("consent_status", consents ? " consent" : "do_not_consent");
}

void ConsentCycle::RecordImpression() const {
    if (std::exchange(Form().impressionPosted, formNumber_) == formNumber_) return;
    PostConsentEvent(CustomVostrelLog(vostrel_log_enum::cmp_impression));
}

void ConsentCycle::NotifyHost() {
    if (const Ref<Kernel> kernel = Kernel::kernel()) kernel->CheckConsent();
}

Consent::Callback ConsentCycle::Then(Turn turn) {
    return [self = Ref(this), turn](const ConsentError& error) {
        if (self) (*self.*turn)(error);
    };
}

void ConsentCycle::StartConsentCycle(std::vector<std::string> testDevices) {
    if (std::exchange(underWay_, true)) return;
    ConsentService().Update({.testDevices = std::move(testDevices)}, Then(&ConsentCycle::AfterUpdate));
}

void ConsentCycle::AfterUpdate(const ConsentError& error) {
    const bool formAvailable = ConsentService().IsFormAvailable();
    underWay_ = formAvailable && !error;
    OnConsentInfoUpdated(formAvailable, error);
    if (!formAvailable) OnConsentSettled();
    if (error) return Fail();
    if (formAvailable) ConsentService().LoadForm(Then(&ConsentCycle::AfterLoad));
}

void ConsentCycle::AfterLoad(const ConsentError& error) {
    const ConsentStatus status = ConsentService().Status();
    underWay_ = status == ConsentStatus::Required && !error;
    OnLoadConsentForm(status);
    if (status == ConsentStatus::Obtained && consentFlag_) OnConsentConfirmed();
    if (status != ConsentStatus::Required) OnConsentSettled();
    if (error) {
        Log::Error(*error);
        Fail();
    } else if (status == ConsentStatus::Required) {
        if (Form().waiting++ == 0) ++Form().shown;
        formNumber_ = Form().shown;
        // The count of those waiting must go down also for a cycle that has been destroyed meanwhile.
        ConsentService().ShowForm([dismissed = Then(&ConsentCycle::AfterDismissal)](const ConsentError& dismissal) {
            Form().waiting = std::max(Form().waiting - 1, 0);
            dismissed(dismissal);
        });
        consentFlag_ = true;
        OnConsentFormShown();
    }
}

void ConsentCycle::AfterDismissal(const ConsentError& error) {
    if (error) {
        Log::Error(*error);
        return Fail();
    }
    AdsManager::FakeLastTimeShowBanner();
    ConsentService().LoadForm(Then(&ConsentCycle::AfterLoad));
}

void ConsentCycle::Fail() {
    underWay_ = false;
    OnConsentFailed();
}

}  // namespace Orvik

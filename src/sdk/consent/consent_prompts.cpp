/*
 * Connects the consent round to two components. AskGDPRScript decides whether to ask at all, holds
 * back ad requests while the round runs, and finishes once a callback has set consentReady_.
 * GDPRScript starts the same round on its first run and only logs the update.
 */
#include "sdk/consent/consent_prompts.h"

#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_helper.h"
#include "foundation/text/bool_text.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {

ENGINE_REGISTER(AskGDPRScript, GDPRScript);
ENGINE_REGISTER_METHODS(AskGDPRScript, CallForm);

Routine AskGDPRScript::IeAsk() {
    if (IsConsentCached()) {
        consentReady_ = true;
        AdsManager::AskAtt();
        co_return;
    }
    const bool forced = RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force);
    // Forcing outweighs ignoring: with both set, the prompt still runs. Ignoring makes the prompt
    // ready without storing a consent.
    if (!forced && RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_ignore)) {
        consentReady_ = true;
        co_return;
    }

    Log::Info("RemoteConfigKey.gdpr_force.GetValueBoolean()" + BoolText(forced));
    // Remembers that this prompt set the wait, so that ReleaseAdRequests lifts only its own hold.
    holdsAdRequests_ = true;
    AdsManager::SetWaitAtt(true);
    LoadGdpr();
    // Each way in which the round can end must set consentReady_, or the loading screen and the
    // ads would keep waiting.
    co_await Until([this] { return consentReady_; });
    ReleaseAdRequests();
}

// Hiding the prompt ends its routine, which must not leave the ads waiting for ever.
void AskGDPRScript::OnDisable() { ReleaseAdRequests(); }

void AskGDPRScript::ReleaseAdRequests() {
    // Both the end of the routine and OnDisable come here; the exchange turns the second call into
    // a no-op.
    if (!std::exchange(holdsAdRequests_, false)) return;
    AdsManager::SetWaitAtt(false);
    Log::Info("AdsManager.WaitAtt = false");
}

bool AskGDPRScript::LoadGdpr() {
    // CallForm gets here without passing through IeAsk, so the cache is checked again.
    if (IsConsentCached()) {
        UIDebugLog::Log0(" Consent cache_consent_admob cached", LogType::Service, true);
        consentReady_ = true;
        return true;
    }
    UIDebugLog::Log(" ConsentInformation.Update", LogType::Service, true);
    StartConsentCycle(TestDevices(testDeviceIds));
    return false;
}

void AskGDPRScript::OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) {
    const std::string availability = "orvik OnConsentInfoUpdated IsConsentFormAvailable:" + BoolText(formAvailable);
    UIDebugLog::Log(availability + " error:" + error.value_or(""), LogType::Service, true);
    if (error) {
        UIDebugLog::Log("orvik OnConsentInfoUpdated FormError:" + *error, LogType::Service, true);
    } else if (formAvailable) {
        UIDebugLog::Log(availability, LogType::Service, true);
    }
}

void AskGDPRScript::OnLoadConsentForm(ConsentStatus status) {
    UIDebugLog::Log0("orvik OnLoadConsentForm ConsentInformation.ConsentStatus" + EnumName(status), LogType::Service,
                     true);
}

void AskGDPRScript::OnConsentConfirmed() {
    // The cycle calls this before OnConsentSettled, so the answer is stored before the prompt
    // counts as ready.
    RecordConfirmation();
    if (showAttAfter) AdsManager::AskAtt();
}

void AskGDPRScript::OnConsentSettled() {
    // Set before the host is notified, because the host then looks at the readiness again.
    consentReady_ = true;
    NotifyHost();
}

void GDPRScript::OnFirstRun() {
    Log::Info(" ConsentInformation.Update");
    // Passes just this one device, without the simulator and the stored device that TestDevices
    // would add.
    StartConsentCycle({testDeviceId});
}

void GDPRScript::OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) {
    if (error) {
        Log::Error("orvik " + *error);
    } else {
        Log::Info("orvik OnConsentInfoUpdated IsConsentFormAvailable:" + BoolText(formAvailable));
    }
}

}  // namespace Orvik

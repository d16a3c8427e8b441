#pragma once

#include "sdk/consent/ask_script_base.h"
#include "sdk/consent/consent_cycle.h"

namespace Orvik {

/// The consent prompt of the loading screen. It also ends on an error, with no consent stored.
class AskGDPRScript : public AskScriptBase, public ConsentCycle {
public:
    /// Asks for the tracking permission after a confirmed consent.
    bool showAttAfter = false;
    std::vector<std::string> testDeviceIds{kSampleTestDevice};

    Routine IeAsk() override;
    bool Ready() const override { return consentReady_; }
    bool ConsentReady() const { return consentReady_; }

    /// True when the consent was cached.
    bool LoadGdpr();
    void CallForm() { LoadGdpr(); }

protected:
    void OnDisable() override;
    void OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) override;
    void OnLoadConsentForm(ConsentStatus status) override;
    void OnConsentFormShown() override { RecordImpression(); }
    void OnConsentConfirmed() override;
    void OnConsentSettled() override;
    void OnConsentFailed() override { consentReady_ = true; }

private:
    void ReleaseAdRequests();

    bool consentReady_ = false;
    bool holdsAdRequests_ = false;

    ENGINE_TYPE(AskGDPRScript, AskScriptBase, (showAttAfter, testDeviceIds))
};

/// Only shows the form when it is required: it keeps no readiness and posts nothing.
class GDPRScript : public Component, public ConsentCycle {
public:
    std::string testDeviceId = kSampleTestDevice;

protected:
    void OnFirstRun() override;
    void OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) override;

    ENGINE_TYPE(GDPRScript, Component, (testDeviceId))
};

}  // namespace Orvik

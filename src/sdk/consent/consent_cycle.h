#pragma once

#include "engine/services/consent.h"
#include "foundation/prelude.h"

namespace Orvik {

/// The round that every consent prompt makes: update, load the form, show it if it is required, and load it again to
/// read the answer. A component mixes this in and hears of each turn.
class ConsentCycle {
public:
    /// The invented hash of a developer's device, which scene data replaces.
    static constexpr char kSampleTestDevice[] = "0123456789ABCDEF0123456789ABCDEF";

    virtual ~ConsentCycle() = default;

    /// The user has confirmed through a form in some run, so nobody needs to ask.
    static bool IsConsentCached();
    static void SetConsentCached(bool cached);
    /// The simulator, then `listed`, then the device that the test tools have stored.
    static std::vector<std::string> TestDevices(const std::vector<std::string>& listed);

protected:
    using ConsentError = std::optional<std::string>;

    static Consent& ConsentService();
    /// Does nothing while a round is under way.
    void StartConsentCycle(std::vector<std::string> testDevices);

    /// Stores the confirmation and tells the analytics which way it went, once for each form that was answered.
    void RecordConfirmation() const;
    /// Once for each form, however many cycles share it.
    void RecordImpression() const;
    /// Lets the host look again whether it is ready.
    static void NotifyHost();

    /// Before the cycle acts on an update or a loaded form.
    virtual void OnConsentInfoUpdated(bool formAvailable, const ConsentError& error) = 0;
    virtual void OnLoadConsentForm(ConsentStatus /*status*/) {}
    virtual void OnConsentFormShown() {}
    /// The user has answered a form that this cycle showed.
    virtual void OnConsentConfirmed() {}
    /// There is nothing, or nothing more, to ask.
    virtual void OnConsentSettled() {}
    /// An error has ended the round.
    virtual void OnConsentFailed() {}

private:
    using Turn = void (ConsentCycle::*)(const ConsentError&);

    Consent::Callback Then(Turn turn);
    void AfterUpdate(const ConsentError& error);
    void AfterLoad(const ConsentError& error);
    void AfterDismissal(const ConsentError& error);
    void Fail();

    bool underWay_ = false;
    /// This cycle has shown the form.
    bool consentFlag_ = false;
    /// Of the form that this cycle has shown last, counted in this run.
    int formNumber_ = 0;
};

}  // namespace Orvik

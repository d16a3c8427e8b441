/*
 * Keeps the switches that script the local consent form and its state for the session, while the
 * answer itself is kept in Preferences.
 */
#pragma once

#include "engine/services/consent.h"

namespace Platform {

/// A consent form for a user who always needs to be asked, once.
class LocalConsent final : public Engine::Consent {
public:
    bool required = true;
    bool updateFails = false;
    bool formFailsToLoad = false;
    float delaySeconds = 0;

    int TimesShown() const { return timesShown_; }

    void Update(const Request& request, Callback onUpdated) override;
    Engine::ConsentStatus Status() const override;
    bool IsFormAvailable() const override { return updated_ && required; }
    void LoadForm(Callback onLoaded) override;
    void ShowForm(Callback onDismissed) override;
    void Reset() override;

private:
    void OpenForm();
    void Dismiss(const std::optional<std::string>& error);

    // Holds the callbacks of the ShowForm calls that wait on the same form; while it is not empty,
    // no further form is posted.
    std::vector<Callback> awaitingDismissal_;
    int timesShown_ = 0;
    bool updated_ = false;
};

}  // namespace Platform

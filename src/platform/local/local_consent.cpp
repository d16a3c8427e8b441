/*
 * Asks for ad consent with a form in the overlay and keeps the answer in Preferences, outside this
 * object. Update and LoadForm post their answers after delaySeconds, while ShowForm gathers
 * callbacks that Dismiss calls together when the form closes or cannot open. Status reads the
 * stored answer first, so it does not depend on an update in the same session.
 */
#include "platform/local/local_consent.h"

#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr char kAccept[] = "Accept";
constexpr char kAppliesKey[] = "IABTCF_gdprApplies";

/// The answer as strings of one digit for each purpose or vendor.
struct AnswerKey {
    const char* name;
    std::size_t digits;
};
constexpr AnswerKey kAnswerKeys[] = {{"IABTCF_PurposeConsents", 10},
                                     {"IABTCF_PurposeLegitimateInterests", 10},
                                     {"IABTCF_VendorConsents", 755},
                                     {"IABTCF_VendorLegitimateInterests", 755}};

std::optional<std::string> ErrorIf(bool fails) {
    return fails ? std::optional<std::string>("The consent service did not answer") : std::nullopt;
}

}  // namespace

void LocalConsent::Update(const Request& /*request*/, Callback onUpdated) {
    const auto answer = [this, onUpdated = std::move(onUpdated)] {
        // Set before the callback, so that a Status call from inside it sees the update as done.
        updated_ = true;
        onUpdated(ErrorIf(updateFails));
    };
    Services::Post(answer, delaySeconds);
}

ConsentStatus LocalConsent::Status() const {
    if (Preferences::Has(kAppliesKey)) return ConsentStatus::Obtained;
    if (!updated_) return ConsentStatus::Undetermined;
    return required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::LoadForm(Callback onLoaded) {
    Services::Post([this, onLoaded = std::move(onLoaded)] { onLoaded(ErrorIf(formFailsToLoad)); }, delaySeconds);
}

void LocalConsent::ShowForm(Callback onDismissed) {
    awaitingDismissal_.push_back(std::move(onDismissed));
    // Only the call that finds the queue empty opens a form. A second call before it closes adds
    // its callback and gets the same outcome.
    if (awaitingDismissal_.size() == 1) Services::Post([this] { OpenForm(); });
}

void LocalConsent::OpenForm() {
    const auto onClosed = [this](const std::string& choice) {
        Preferences::SetInt(kAppliesKey, 1);
        for (const AnswerKey& key : kAnswerKeys) {
            // Whatever is not Accept counts as a refusal: accepting stores ten ones under a
            // purpose key, and another choice stores ten zeros.
            Preferences::SetString(key.name, std::string(key.digits, choice == kAccept ? '1' : '0'));
        }
        Dismiss(std::nullopt);
    };
    const bool opened =
        Overlay::Open({.kind = "consent",
                       .picture = "home/privacy",
                       .title = "Your privacy",
                       .body = "May ads be personalised for you?\nThis build shows only test ads and sends "
                               "nothing anywhere, whatever you answer.",
                       .choices = {{kAccept, "Accept"}, {"Reject", "Reject"}},
                       .onClosed = onClosed});
    if (!opened) return Dismiss("Something else covers the screen");
    ++timesShown_;
}

void LocalConsent::Dismiss(const std::optional<std::string>& error) {
    // The queue is emptied before the callbacks run, so one that calls ShowForm again starts a new
    // queue and a new form instead of changing the list under the loop.
    for (const Callback& onDismissed : std::exchange(awaitingDismissal_, {})) {
        Guarded("a consent callback", [&] { onDismissed(error); });
    }
}

void LocalConsent::Reset() {
    updated_ = false;
    Preferences::Delete(kAppliesKey);
    for (const AnswerKey& key : kAnswerKeys) Preferences::Delete(key.name);
}

}  // namespace Platform

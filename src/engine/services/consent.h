#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"

namespace Engine {

ENGINE_ENUM(ConsentStatus, Undetermined, NotRequired, Required, Obtained);

/// Asks for the user's consent to ads, and writes the answer into the preferences as the "IABTCF_" keys.
class Consent {
public:
    struct Request {
        /// These devices are treated as being in the European economic area.
        std::vector<std::string> testDevices;
        bool underAgeOfConsent = false;
    };

    /// Gets the message of the error, if there was one.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    /// Finds out whether consent is needed.
    virtual void Update(const Request& request, Callback onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Callback onLoaded) = 0;
    /// Shows the form that was loaded. Whoever asks while it is up is answered with the same dismissal.
    virtual void ShowForm(Callback onDismissed) = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;
};

}  // namespace Engine

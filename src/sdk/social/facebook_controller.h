#pragma once

#include "core/kernel/base_service.h"
#include "engine/services/social_login.h"

namespace Orvik {

/// The social service: reports that the app was opened, and logs the player in and out.
class FacebookController : public BaseService {
public:
    /// Reports the login state at registration even when the network had been started before.
    bool login = false;

    /// Gets the access token after start-up; it is empty when nobody is logged in or the start failed.
    std::function<void(const std::string& accessToken)> loggedReadyCallback;
    std::function<void(const std::string& accessToken)> onLoggingCallback;
    Action loggedOutCallback;
    std::function<void(bool loggedIn)> loggedEvent;

    void LoginWithFacebook();
    void LogOut();
    void CheckPlayFab();

protected:
    void Register() override;

private:
    void InitCallback();
    void Activate();
    void AuthCallback(const SocialLogin::Result& result);
    Routine CheckForSuccussfulLogout();

    std::optional<SocialLogin::Result> result_;
    Subscription logoutCheck_;

    ENGINE_TYPE(FacebookController, BaseService, (login))
};

}  // namespace Orvik

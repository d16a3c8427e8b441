/*
 * Brings up the social login and reports its progress through callbacks that others set. Register
 * leads to Activate either directly or through InitCallback, and only then does the service count
 * as initialized. A login ends in AuthCallback, while a logout is confirmed by polling until the
 * user is gone.
 */
#include "sdk/social/facebook_controller.h"

#include "core/logging/ui_debug_log.h"
#include "engine/services/services.h"
#include "sdk/ads/ads_manager.h"

namespace Orvik {

ENGINE_REGISTER(FacebookController);

namespace {

constexpr float kLogoutPollSeconds = 0.1f;

SocialLogin& Network() { return Services::Get<SocialLogin>(); }

/// Takes a copy, as a callback may replace itself.
template <class Callback, class... Arguments>
void CallIfSet(Callback callback, const Arguments&... arguments) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback(arguments...);
}

}  // namespace

void FacebookController::Register() {
    BaseService::Register();
    if (!Network().IsInitialized()) {
        // The second callback stops game time while the network covers the game and restores it to
        // 1 afterwards.
        return Network().Initialize(WhileAlive([this] { InitCallback(); }),
                                    [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
    }
    Activate();
    // Here `login` decides whether the token is reported, whereas InitCallback reports it after
    // every successful initialization.
    if (login) CheckPlayFab();
}

void FacebookController::InitCallback() {
    if (!Network().IsInitialized()) {
        // The callback also fires on failure, with an empty token, so that whoever waits for it
        // can go on.
        CallIfSet(loggedReadyCallback, "");
        return Log::Info("Failed to Initialize the Facebook SDK");
    }
    Activate();
    CheckPlayFab();
}

void FacebookController::Activate() {
    Network().ActivateApp();
    SetInitialized(true);
}

void FacebookController::CheckPlayFab() {
    CallIfSet(loggedReadyCallback, Network().User().value_or(SocialUser()).accessToken);
}

void FacebookController::LoginWithFacebook() {
    Log::Info("LoginWithFacebook");
    // Set before the login opens, and taken back in AuthCallback however the login ends.
    AdsManager::SetAppLeaving(true);
    Network().LogIn({"public_profile"},
                    WhileAlive([this](const SocialLogin::Result& result) { AuthCallback(result); }));
}

void FacebookController::AuthCallback(const SocialLogin::Result& result) {
    // A login that ends without ever taking the focus would leave interstitials blocked.
    AdsManager::ClearAppLeavingLater();

    const std::optional<SocialUser> user = Network().User();
    // The presence of a user decides, not `result`, so a failed login also stops here and no
    // callback is called.
    if (!user) return UIDebugLog::Log("User cancelled login", LogType::Service);

    CallIfSet(loggedEvent, true);
    result_ = result;
    Log::Info(user->id);
    UIDebugLog::Log("Social login complete, the PlayFab login follows", LogType::Service);
    CallIfSet(onLoggingCallback, user->accessToken);
}

void FacebookController::LogOut() {
    Log::Info("LogOut");
    if (!Network().User()) return;
    Network().LogOut();
    // Ends an earlier poll, so that two quick logouts are not reported twice.
    logoutCheck_.Dispose();
    logoutCheck_ = StartRoutine(CheckForSuccussfulLogout());
}

// The user may remain for a while after LogOut, so the callbacks wait until a check, made every
// 0.1 seconds, finds none.
Routine FacebookController::CheckForSuccussfulLogout() {
    while (Network().User()) co_await Seconds(kLogoutPollSeconds);
    CallIfSet(loggedEvent, false);
    CallIfSet(loggedOutCallback);
}

}  // namespace Orvik

/*
 * Plays a login with an overlay sheet and no account behind it. Initialize must have finished with
 * failsToStart unset before LogIn can show a sheet; otherwise the login is answered as cancelled.
 * onGameShown_ is told false once the sheet covers the game and true when it closes, before the
 * login is answered.
 */
#include "platform/local/local_social_login.h"

#include <fmt/ranges.h>

#include "engine/services/overlay.h"
#include "engine/services/services.h"

namespace Platform {

using namespace Engine;

namespace {
constexpr char kAccept[] = "Accept";
}

void LocalSocialLogin::Initialize(std::function<void()> onFinished, std::function<void(bool)> onGameShown) {
    onGameShown_ = std::move(onGameShown);
    const auto finish = [this, onFinished = std::move(onFinished)] {
        initialized_ = !failsToStart;
        onFinished();
    };
    Services::Post(finish, delaySeconds);
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& readPermissions,
                             std::function<void(const Result&)> onAnswered) {
    // The permissions are joined now and kept by value, so the caller's list need not outlive the
    // call.
    Services::Post(std::bind_front(&LocalSocialLogin::ShowSheet, this, fmt::to_string(fmt::join(readPermissions, ", ")),
                                   std::move(onAnswered)),
                   delaySeconds);
}

void LocalSocialLogin::ShowSheet(const std::string& permissions, const std::function<void(const Result&)>& onAnswered) {
    const auto onClosed = [this, onAnswered](const std::string& choice) {
        // Any other choice leaves a user from an earlier login in place.
        if (choice == kAccept) user_ = SocialUser{.id = "test-player", .accessToken = "test-access-token"};
        onGameShown_(true);
        onAnswered({.cancelled = choice != kAccept});
    };
    const bool opened =
        initialized_ &&
        Overlay::Open({.kind = "login",
                       .picture = "avatars/owl",
                       .title = "Test login",
                       .body = fmt::format("No real account is used.\nThe game asks for: {}", permissions),
                       .choices = {{kAccept, "Log in"}, {"Close", "Cancel"}},
                       .onClosed = onClosed});
    // Returns before onGameShown_ hears false, as no sheet will close and tell it true again.
    if (!opened) return onAnswered({.cancelled = true});
    onGameShown_(false);
}

void LocalSocialLogin::LogOut() {
    // User still gives the account until this posted step has run.
    Services::Post([this] { user_.reset(); }, delaySeconds);
}

}  // namespace Platform

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct SocialUser {
    std::string id;
    /// A secret, which is never logged.
    std::string accessToken;
};

/// Lets the player log in with the account of a social network.
class SocialLogin {
public:
    struct Result {
        bool cancelled = false;
    };

    virtual ~SocialLogin() = default;

    /// `onFinished` runs whether or not it worked. `onGameShown` gets false whenever the network's own pages cover the
    /// game, and true when they are gone.
    virtual void Initialize(std::function<void()> onFinished, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const Result&)> onAnswered) = 0;
    /// Takes effect some time later.
    virtual void LogOut() = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<SocialUser> User() const = 0;
};

}  // namespace Engine

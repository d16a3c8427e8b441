/*
 * Holds the login state in memory only, as an optional user and a flag, with two public fields
 * that script whether the start succeeds and how long the steps take.
 */
#pragma once

#include "engine/services/social_login.h"

namespace Platform {

/// A login sheet for an invented account, which lasts until the app closes.
class LocalSocialLogin final : public Engine::SocialLogin {
public:
    bool failsToStart = false;
    float delaySeconds = 0;

    void Initialize(std::function<void()> onFinished, std::function<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {}

    void LogIn(const std::vector<std::string>& readPermissions, std::function<void(const Result&)> onAnswered) override;
    void LogOut() override;
    std::optional<Engine::SocialUser> User() const override { return user_; }

private:
    void ShowSheet(const std::string& permissions, const std::function<void(const Result&)>& onAnswered);

    // Does nothing until Initialize replaces it, since calling an empty std::function throws.
    std::function<void(bool)> onGameShown_ = [](bool) {};
    std::optional<Engine::SocialUser> user_;
    bool initialized_ = false;
};

}  // namespace Platform

/*
 * Drives a login through the local social login and records what the callbacks report, in order,
 * in one list. The fixture launches the app and hooks the callbacks up, then opens the login
 * dialog and presses a button on it. The tests compare the whole list, so an extra or misplaced
 * report fails them too.
 */
#include "sdk/social/facebook_controller.h"

#include "platform/local/local_social_login.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/services_test.h"

namespace Orvik {
namespace {

class FacebookControllerTest : public ServicesTest {
protected:
    FacebookController& StartSocial() {
        Launch(R"({"FacebookController": {"forceInitialized": false}})");
        FacebookController& social = Kernel::Resolve<FacebookController>();
        social.loggedReadyCallback = [this](const std::string& token) { heard.push_back("ready:" + token); };
        social.onLoggingCallback = [this](const std::string& token) { heard.push_back("token:" + token); };
        social.loggedEvent = [this](bool loggedIn) { heard.push_back(loggedIn ? "in" : "out"); };
        social.loggedOutCallback = [this] { heard.push_back("done"); };
        // The callbacks are in place before this time passes, so the report of the start is heard.
        RunSeconds(1.5f);
        return social;
    }

    void AnswerLogin(FacebookController& social, std::string_view button) {
        social.LoginWithFacebook();
        RunSeconds(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(AdsManager::AppLeaving());
        Tap(button);
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), 1);
    }

    std::vector<std::string> heard;
};

TEST_F(FacebookControllerTest, ThePlayerCanCancelLogInAndLogOut) {
    FacebookController& social = StartSocial();
    EXPECT_TRUE(Kernel::IsReady());

    AnswerLogin(social, "Close");
    EXPECT_EQ(Log::CountOf("User cancelled login"), 1);
    AnswerLogin(social, "Accept");
    social.LogOut();
    // The second log out must add nothing: the list holds one "out" and one "done".
    social.LogOut();
    RunSeconds(11);

    // The cancelled login leaves no entry between the empty-token "ready:" and "in".
    EXPECT_THAT(heard, ElementsAre("ready:", "in", "token:test-access-token", "out", "done"));
    EXPECT_EQ(Log::CountOf("test-access-token"), 0);
    EXPECT_FALSE(AdsManager::AppLeaving());
}

TEST_F(FacebookControllerTest, AFailedStartLeavesTheServiceUninitialised) {
    // Set before the launch, because the service starts during StartSocial.
    Services::GetAs<SocialLogin, Platform::LocalSocialLogin>().failsToStart = true;
    EXPECT_FALSE(StartSocial().Initialized());
    EXPECT_THAT(heard, ElementsAre("ready:"));
}

}  // namespace
}  // namespace Orvik

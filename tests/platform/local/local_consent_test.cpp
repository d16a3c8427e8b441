/*
 * Takes the local consent form through update, load and show, answers it through the overlay as a
 * player would, and checks what the answer leaves in the preferences. Frames are run between the
 * steps because each one reports through a callback. Restarting the world then shows whether the
 * answer lasts. The second test covers a form that finds another overlay in its place.
 */
#include "platform/local/local_consent.h"

#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "engine/ui/inspect.h"
#include "support/engine/world_test.h"

namespace Platform {
namespace {

using namespace Engine;
using ::testing::Contains;
using ::testing::HasSubstr;

class LocalConsentTest : public WorldTest {
protected:
    static LocalConsent& Form() { return Services::GetAs<Consent, LocalConsent>(); }

    /// Updates, loads the form and asks twice at once, as two prompts would.
    void AskTwice() {
        Form().Update({}, [](const auto& error) { EXPECT_FALSE(error); });
        RunFrames(2);
        ASSERT_EQ(Form().Status(), ConsentStatus::Required);
        Form().LoadForm([](const auto& error) { EXPECT_FALSE(error); });
        RunFrames(2);
        // Both calls are made before a frame runs, so the second arrives while the first is still
        // unanswered. A callback without an error adds one.
        for (int prompt = 0; prompt < 2; ++prompt) Form().ShowForm([this](const auto& error) { dismissals += !error; });
        RunFrames(2);
    }

    int dismissals = 0;
};

TEST_F(LocalConsentTest, EitherAnswerIsWrittenInTheFrameworksKeysAndLasts) {
    for (const auto& [button, digit] : {std::pair{"Accept", '1'}, {"Reject", '0'}}) {
        Restart();
        // Clears the answer of the pass before; with it still stored, the status would be Obtained
        // and AskTwice would stop at its check for Required.
        Preferences::DeleteAll();
        dismissals = 0;
        AskTwice();
        EXPECT_EQ(Form().TimesShown(), 1);
        EXPECT_EQ(Overlay::Kind(), "consent");
        EXPECT_TRUE(CanTap("Accept") && CanTap("Reject"));
        EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("sends nothing anywhere")));
        Tap(button);
        RunFrames(2);
        // One tap ends both waiting calls, although the form was shown once.
        EXPECT_EQ(dismissals, 2) << button;

        Restart();
        EXPECT_EQ(Form().Status(), ConsentStatus::Obtained) << button;
        EXPECT_EQ(Preferences::GetInt("IABTCF_gdprApplies"), 1);
        EXPECT_EQ(Preferences::GetString("IABTCF_PurposeConsents", ""), std::string(10, digit));
        EXPECT_EQ(Preferences::GetString("IABTCF_VendorConsents", ""), std::string(755, digit));
    }

    Form().Reset();
    EXPECT_EQ(Form().Status(), ConsentStatus::Undetermined);
    EXPECT_FALSE(Preferences::Has("IABTCF_VendorConsents"));
}

TEST_F(LocalConsentTest, AFormThatCannotOpenIsDismissedWithAnError) {
    Overlay::Open({.kind = "store", .title = "In the way", .choices = {{"Close", "Close"}}});
    Form().Update({}, [](const auto&) {});
    RunFrames(2);
    // Starts empty, so a value at the end proves both that the callback ran and that it carried an
    // error.
    std::optional<std::string> error;
    Form().ShowForm([&](const auto& answer) { error = answer; });
    RunFrames(2);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(Form().TimesShown(), 0);
}

}  // namespace
}  // namespace Platform

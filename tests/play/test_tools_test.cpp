/*
 * Drives the hidden test popup as a tester would, by taps on named controls, and checks what the
 * tools change in the running game. The fixture's helpers build on each other: a burst of taps
 * opens the popup, the code goes in key by key, and then a tab is pressed before the controls that
 * lie on it. Results are read from game state, visible texts, save files, preferences and the
 * local ad network. Several tests restart the app midway, to tell what is stored from what holds
 * only for the run.
 */
#include <fmt/ranges.h>

#include "core/kernel/root_view.h"
#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "devtools/entry/test_popups.h"
#include "economy/builder/builder_data.h"
#include "economy/events/event_day_player_data.h"
#include "engine/math/random.h"
#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/inspect.h"
#include "foundation/timing/calendar.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_remote_config.h"
#include "support/game/game_test.h"
#include "support/game/random_player.h"

namespace Brannoc {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// A tester's way through the hidden tools, by taps alone.
class TestToolsTest : public GameTest {
protected:
    /// The code, as the test popup is set up with it.
    static std::vector<int> Code() { return Find<Orvik::PopupTest>()->password; }
    static bool ToolsShow() { return CanTap("AdsTab"); }
    static bool KeysShow() { return CanTap("Key0"); }
    static Platform::LocalAdNetwork& Network() { return Services::GetAs<AdNetwork, Platform::LocalAdNetwork>(); }

    /// From a popup with the settings button, or from the home screen. Over the pause popup the settings stay on top.
    void OpenTestPopup() {
        Press("Settings");
        // Five taps with 0.3 s after each, so about 1.2 s from the first to the last, make up the
        // burst that opens the popup.
        for (int tap = 0; tap < 5; ++tap) {
            Tap("Secret");
            RunSeconds(0.3f);
        }
        ASSERT_TRUE(RunUntil([] { return Find<Orvik::PopupTest>()->IsShowing(); })) << "the burst opened nothing";
        RunSeconds(0.5f);
    }
    // Digit 7 is tapped as the button "Key7". The two frames after each tap let one digit be
    // handled before the next, which matters most when the same key comes twice in a row.
    void Enter(const std::vector<int>& code) {
        for (const int digit : code) {
            Tap(fmt::format("Key{}", digit));
            RunFrames(2);
        }
        RunSeconds(0.3f);
    }
    // A failed ASSERT returns only from the helper it stands in, so callers wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well, just as the first line here does.
    void OpenTools() {
        ASSERT_NO_FATAL_FAILURE(OpenTestPopup());
        Enter(Code());
        ASSERT_TRUE(ToolsShow());
    }
    // The tap comes first so that the typed text has a field to go to, and the frame at the end
    // lets the field take the text in before a button acts on it.
    void Fill(std::string_view field, std::string_view text) {
        Tap(field);
        Type(text);
        RunFrames();
    }
    static std::string FieldText(std::string_view field) { return Find<InputField>(field)->Text(); }
};

TEST_F(TestToolsTest, TheBurstOpensTheKeysAndOnlyTheRightCodeShowsTheTools) {
    StartAtHome();
    OpenTestPopup();
    EXPECT_TRUE(KeysShow());
    EXPECT_FALSE(ToolsShow());

    // A wrong digit starts the code again: what follows it does not finish the code.
    const std::vector<int> code = Code();
    // The modulo keeps this a real key: after 9 comes 0, not 10. It always differs from the right
    // digit.
    const int wrongDigit = (code.at(3) + 1) % 10;
    Enter({code.begin(), code.begin() + 3});
    Enter({wrongDigit});
    Enter({code.begin() + 3, code.end()});
    EXPECT_FALSE(ToolsShow());
    Enter(code);
    EXPECT_TRUE(ToolsShow());
    EXPECT_FALSE(KeysShow());

    // The code must not appear in either form that a log line could give it: for the digits 1, 2,
    // 3 both "123" and "1, 2, 3" are searched for.
    const std::string digits = fmt::format("{}", fmt::join(Code(), ""));
    const std::string listed = fmt::format("{}", fmt::join(Code(), ", "));
    for (const Log::Entry& entry : Log::Recent()) {
        EXPECT_THAT(entry.text, AllOf(Not(HasSubstr(digits)), Not(HasSubstr(listed))));
    }
    // A file that does not exist counts as empty text and passes.
    EXPECT_THAT(SaveFiles::Read("analytics.jsonl").value_or(""), Not(HasSubstr(digits)));
}

TEST_F(TestToolsTest, ATesterJumpsToALevelWinsItAndEditsAPreference) {
    StartAtHome();
    ASSERT_NO_FATAL_FAILURE(OpenTools());
    Press("GameTab");
    // The field takes an index that starts at zero, while the screen counts from one, so 499 shows
    // as "Level 500".
    Fill("LevelIndex", "499");
    Press("PlayLevel");
    Settle();
    EXPECT_EQ(Game().Level(), 499);
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Level 500"));

    // Over a board the settings come from the pause popup, which the test popup takes the place of.
    Press("Pause");
    OpenTestPopup();
    Press("Close");
    ASSERT_TRUE(ToolsShow()) << "the code holds for the run";
    Press("GameTab");
    Press("Win");
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
    EXPECT_TRUE(HasWon());
    GoOn();
    EXPECT_EQ(Game().Level(), 500);

    // Read before the preference changes, so that the check below measures a shift of three days
    // and does not depend on the date of the run.
    const int day = Orvik::OrvikExtensions::GetEpochDayOfYear();
    Press("Pause");
    OpenTestPopup();
    Press("Close");
    Press("DataTab");
    // The key field is already filled in when the tab opens, so the test types only the value.
    EXPECT_EQ(FieldText("PreferenceKey"), "EpochDayAdd");
    Fill("PreferenceValue", "3");
    Press("SavePreference");
    EXPECT_EQ(Orvik::OrvikExtensions::GetEpochDayOfYear(), day + 3);

    Restart();
    Open();
    ASSERT_TRUE(IsAtHome());
    ASSERT_NO_FATAL_FAILURE(OpenTools());
    Press("DataTab");
    // The value is read back only after a restart and an explicit load, which shows that it came
    // from storage and not from text left in the field.
    Press("LoadPreference");
    EXPECT_EQ(FieldText("PreferenceValue"), "3");
}

TEST_F(TestToolsTest, ANewDayBeginsWithTheNextScreen) {
    StartAtHome();
    // The same reference is used before and after the new day, so the reset has to happen in
    // place.
    Orvik::ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
    daily.onlineGiftStep = 2;
    const int clears = Log::CountOf("Clear ReactivePlayerDailyData");
    ASSERT_NO_FATAL_FAILURE(OpenTools());
    Press("DayTab");
    Press("NewDay");
    // Pressing the button only requests the new day. The data stays as it is until the next screen
    // is entered, so nothing changes under the screen that is open.
    EXPECT_EQ(daily.onlineGiftStep, 2);

    Press("Close");
    LeaveHome();
    Settle();
    EXPECT_EQ(daily.onlineGiftStep, 0);
    EXPECT_EQ(Log::CountOf("Clear ReactivePlayerDailyData"), clears + 1);
    // The request is used up by the one clear it caused; were it still set, later screens would
    // clear the data again.
    EXPECT_FALSE(Orvik::ReactivePlayerDailyData::ForceNewDay());
}

TEST_F(TestToolsTest, ConsentIsResetAndEveryKindOfAdShows) {
    // Written before the start so that the launch finds the value; the native banner step below
    // asserts that it arrived.
    SaveFiles::Write(Platform::LocalRemoteConfig::kServerFile, R"({"load_native_ads": true})");
    StartAtHome();
    ASSERT_NO_FATAL_FAILURE(OpenTools());

    Press("ConsentTab");
    Press("ResetConsent");
    EXPECT_FALSE(Preferences::Has("cache_consent_admob"));
    Press("ConsentStatus");
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("AdmobConsentHelper.CanShowAds()False")));

    Press("AdsTab");
    Press("HideBanner");
    EXPECT_FALSE(Network().IsBannerVisible());
    Press("ShowBanner");
    EXPECT_TRUE(RunUntil([] { return Network().IsBannerVisible(); }));
    ASSERT_TRUE(Orvik::RemoteConfigHelper::GetValueBoolean(Orvik::RemoteConfigKey::load_native_ads));
    Press("NativeBanner");
    EXPECT_TRUE(RunUntil([] { return Network().IsBannerVisible(AdFormat::MediumRectangle); }));
    Press("AdaptiveBanner");
    EXPECT_TRUE(RunUntil([] { return Network().IsBannerVisible(); }));

    Press("Rewarded");
    ASSERT_EQ(Overlay::Kind(), "rewarded");
    // The reward needs the ad to run this long before Close; closing sooner would leave the coins
    // unpaid.
    RunSeconds(Platform::LocalAdNetwork::kSecondsToEarn);
    Press("Close");
    ASSERT_TRUE(RunUntil([] { return !Overlay::Kind(); }));
    EXPECT_EQ(NodeNamed("Coins")->Find("Amount")->GetComponent<Label>()->text, "100");

    Press("Interstitial");
    EXPECT_FALSE(Overlay::Kind()) << "an interstitial came straight after a rewarded ad";
    // The wait takes its length from the configuration, so the test still holds when the default
    // gap changes.
    RunSeconds(
        static_cast<float>(Orvik::RemoteConfigHelper::GetValueInt(Orvik::RemoteConfigKey::interstitial_time_gap)));
    Press("Interstitial");
    EXPECT_EQ(Overlay::Kind(), "interstitial");
}

TEST_F(TestToolsTest, AfterTheWipeTheNextStartIsAFirstStart) {
    const std::vector<std::string> files{Orvik::ReactivePlayerData::FilePath(),
                                         Orvik::ReactivePlayerDailyData::FilePath(),
                                         Orvik::ReactivePlayerWeeklyData::FilePath(),
                                         "CurrentGameData.json",
                                         Orvik::EventDayPlayerData::FileNameOf("Current") + ".json",
                                         Orvik::EventDayPlayerData::FileNameOf("Special") + ".json",
                                         Orvik::BuilderPlayerData::FilePath()};
    StartAtHome(5);
    for (const std::string& file : files) {
        // Files that the start did not create are added as empty objects. Otherwise the checks
        // after the wipe would pass for files that had never been there.
        if (!SaveFiles::Exists(file)) SaveFiles::Write(file, "{}");
    }
    RunFrames();
    ASSERT_NO_FATAL_FAILURE(OpenTools());
    Press("DataTab");
    Tap("DeleteAll");
    RunFrames();
    EXPECT_TRUE(world->QuitRequested());

    // The app closes as a window does, and whatever would save on the way out stays unsaved.
    RunSeconds(1);
    CloseAndRestart();
    for (const std::string& file : files) EXPECT_FALSE(SaveFiles::Exists(file)) << file;
    EXPECT_THAT(Preferences::Keys(), IsEmpty());

    LaunchFromIntro();
    const auto& consent = Services::GetAs<Consent, Platform::LocalConsent>();
    // The form appears once more because the stored consent answer went with the preferences.
    EXPECT_EQ(consent.TimesShown(), 1);
    EXPECT_EQ(Game().Level(), 0);
    EXPECT_THAT(Ui::VisibleTexts(), Contains(HasSubstr("Tap a peg")));
}

TEST_F(TestToolsTest, APlayerWhoTapsAroundNeverGetsIn) {
    // Playing, tapping anything at all and leaving the app: the tools stay shut, and so, in practice, do the keys.
    constexpr std::uint64_t kSeed = 3;
    constexpr double kMinutes = 20;
    StartAtHome();
    // The game's random numbers and the player's choices both start from the fixed seed, so that a
    // failing run can be repeated.
    Random::Seed(kSeed);
    RandomPlayer player(kSeed, device);
    // The node's own state is checked instead of ToolsShow(), so tools that are active but covered
    // by something else would also fail the test.
    const Ref<Node> tools = NodeNamed("Tools");
    const double end = Time::RealNow() + 60 * kMinutes;
    while (Time::RealNow() < end) {
        const std::string action = player.Act();
        ASSERT_FALSE(tools->ActiveInHierarchy()) << "after " << action;
    }

    // Nor does one who has come upon the keys and taps them at random.
    Restart();
    StartAtHome();
    ASSERT_NO_FATAL_FAILURE(OpenTestPopup());
    std::vector<Vec2> keys;
    for (const Ui::Pressable& key : Ui::Pressables()) {
        if (key.name.starts_with("Key")) keys.push_back(key.point);
    }
    ASSERT_EQ(Count(keys), 10);
    // Looked up again because the app has been restarted since the first node was found.
    const Ref<Node> shownTools = NodeNamed("Tools");
    for (int tap = 0; tap < 600; ++tap) {
        // The upper bound is exclusive: with ten keys the index runs from 0 to 9, and at() would
        // throw on anything beyond.
        Tap(keys.at(Random::Range(0, Count(keys))));
        RunFrames(2);
        ASSERT_FALSE(shownTools->ActiveInHierarchy()) << "after tap " << tap;
    }
}

}  // namespace
}  // namespace Brannoc

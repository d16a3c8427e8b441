/*
 * Checks how remotely configured values replace defaults, outlive failed fetches and reject bad
 * input. Defaults and server answers are set up first, Boot brings up what is cached, and
 * StartServices fetches. Accepted values are written to the preferences, so a later boot has them
 * before a fetch. The same path serves single values, tables looked up by level and an overlay on
 * the game settings.
 */
#include "core/remote/remote_config_controller.h"
#include "core/remote/remote_config_helper.h"
#include "core/settings/game_setting.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "platform/local/local_remote_config.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using namespace RemoteConfigHelper;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteConfigTest : public FrameworkTest {
protected:
    static Platform::LocalRemoteConfig& Server() {
        return Services::GetAs<RemoteConfig, Platform::LocalRemoteConfig>();
    }

    // Sets the server's answer, then restarts and fetches. Preferences outlast the reboot, so a
    // second call in one test shows what the earlier answer left behind.
    void RunWithRemote(std::string_view json) {
        SetRemote(json);
        Reboot();
        StartServices();
    }
};

TEST_F(RemoteConfigTest, ARemoteValueBeatsTheDefaultAndHoldsWhenTheNextFetchFails) {
    SetRemoteDefault("undo_default", "5");
    SetRemoteDefault("speed", "1.5");
    SetRemoteDefault("no_banner", "false");
    // Defaults are JSON texts, so a string needs its own quotes inside the raw literal.
    SetRemoteDefault("policy_url", R"("old")");
    const auto values = [] {
        return std::tuple(GetValueInt(RemoteConfigKey::undo_default), GetValueDouble("speed"),
                          GetValueBoolean(RemoteConfigKey::no_banner), GetValueString(RemoteConfigKey::policy_url));
    };
    const auto fetched = std::tuple(9, 2.5, true, "new");

    // The speed comes as text and is still read as the number 2.5.
    SetRemote(R"({"undo_default": 9, "speed": "2.5", "no_banner": true, "policy_url": "new"})");
    Boot();
    EXPECT_EQ(values(), std::tuple(5, 1.5, false, "old"));
    StartServices();
    EXPECT_EQ(values(), fetched);
    EXPECT_EQ(Preferences::GetInt("remote_value_undo_default"), 9);

    device.SetOnline(false);
    Reboot();
    // Offline, and before the services start, the values can only come from the preferences; the
    // failed fetch afterwards must not bring the defaults back.
    EXPECT_EQ(values(), fetched);
    StartServices();
    EXPECT_EQ(RemoteConfigController::FetchStatus(), ConfigFetchStatus::FetchedFail);
    EXPECT_EQ(values(), fetched);
}

TEST_F(RemoteConfigTest, ARemoteTextOfTheWrongKindIsPassedBy) {
    SetRemoteDefault("undo_default", "5");
    const PlayerPrefRemoteInt number("number", 1);
    const PlayerPrefRemoteArrayInt list("list", {1, 5});

    RunWithRemote(R"({"undo_default": 9, "number": 2, "list": "3,4"})");
    EXPECT_EQ(number.Value(), 2);
    EXPECT_THAT(list.Value(), ElementsAre(3, 4));
    RunFrames();

    // Three kinds of bad value: words for a number, a number too large for a 32-bit int, and a
    // list with an empty and a non-numeric entry. Each key keeps what the previous run accepted.
    RunWithRemote(R"({"undo_default": "many", "number": 99999999999, "list": "3,,x"})");
    EXPECT_EQ(GetValueInt(RemoteConfigKey::undo_default), 9);
    EXPECT_EQ(number.Value(), 2);
    EXPECT_THAT(list.Value(), ElementsAre(3, 4));
    EXPECT_EQ(Preferences::GetString("list"), "3,4") << "a malformed list is never stored";
    EXPECT_THAT(PlayerPrefRemoteArrayInt("empty", {}).Value(), IsEmpty());
    EXPECT_EQ(GetValueInt("unknown"), 0);
}

TEST_F(RemoteConfigTest, ATableGivesItsValueByLevelAndABadOneDoesNotStopTheOthers) {
    Configure("Analytics", R"({"RemoteConfigController": {"defaultRemoteDatabase": {
        "listIntCollectionKeys": ["difficulty", "by_level_condition_interstitial_time_gap"]}}})");
    // The broken table is listed ahead of the good one in the configured keys, so a failure that
    // stopped the loop would leave the second without data.
    RunWithRemote(R"({"difficulty": "{oops",
        "by_level_condition_interstitial_time_gap": {"data": [{"key": 1, "value": 5}, {"key": 10, "value": 7}]}})");

    const auto remote = RemoteConfigController::Current();
    // The entry with the greatest key not above the level applies: 9 still gets 5 from key 1, and
    // 10 gets 7. Level 0 lies below the first key and gets the fallback -1.
    for (const auto& [level, gap] : {std::pair{0, -1}, {1, 5}, {9, 5}, {10, 7}, {500, 7}}) {
        EXPECT_EQ(remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, level, -1), gap);
    }
    EXPECT_EQ(remote->GetValueByLevel(RemoteConfigKey::difficulty, 3, -1), -1);
    EXPECT_EQ(Log::CountOf("difficulty:{oops"), 1);
}

TEST_F(RemoteConfigTest, APauseFetchesAgainAtMostOnceInFiveMinutes) {
    RunWithRemote("{}");
    // The services' start made fetch 1. At 250 seconds it is too soon, at 301 a second fetch goes
    // out, 500 is 199 seconds after that, and 601 is exactly 300 after it, which is enough.
    for (const auto& [second, fetches] : {std::pair{250.0f, 1}, {301.0f, 2}, {500.0f, 2}, {601.0f, 3}}) {
        // One long frame moves the clock to the wanted second, since the step is the difference
        // from now.
        world->Frame(second - Time::RealNow());
        world->SetForeground(false);
        world->SetForeground(true);
        EXPECT_EQ(Server().fetchCount, fetches) << second;
    }
}

TEST_F(RemoteConfigTest, ARemoteGameSettingOverwritesACopyUntilItIsWithdrawn) {
    SetGameSetting(R"({"openTimesToOfferShow": 2})");
    // Looks the setting up anew on each call, because the overlay may put another object in its
    // place.
    const auto fields = [] {
        const auto setting = Kernel::GetDatabase<GameSetting>();
        return std::pair(setting->openTimesToOfferShow, setting->autoStartWhenLevelBelow);
    };

    SetRemote(R"({"game_setting": {"autoStartWhenLevelBelow": 3}})");
    Boot();
    EXPECT_EQ(Root().GameSetting().autoStartWhenLevelBelow, 10);
    StartServices();
    EXPECT_EQ(fields(), std::pair(2, 3));
    EXPECT_EQ(Root().GameSetting().autoStartWhenLevelBelow, 10) << "the root keeps what it looked up first";
    Reboot();
    EXPECT_EQ(fields(), std::pair(2, 3)) << "from the cache, before any fetch";

    // The 7 is valid but "soon" is not a number. The whole overlay is dropped, so both fields
    // return to the local 2 and the default 10.
    RunWithRemote(R"({"game_setting": {"openTimesToOfferShow": 7, "autoStartWhenLevelBelow": "soon"}})");
    EXPECT_EQ(fields(), std::pair(2, 10)) << "not half overwritten";

    // An answer without the key withdraws the overlay and also clears its cached copy, or the next
    // boot would apply it again.
    RunWithRemote("{}");
    EXPECT_EQ(fields(), std::pair(2, 10));
    EXPECT_FALSE(Preferences::Has("game_setting"));
}

}  // namespace
}  // namespace Orvik

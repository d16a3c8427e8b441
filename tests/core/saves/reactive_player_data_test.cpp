/*
 * Checks the player's save: what claiming a product changes, who hears of it, and how the data
 * comes back from disk. A claim is routed by the product's kind to a currency, a list slot, a date
 * or an event, and answers with the product or with nothing. Claims on the live player can raise
 * events and fill quests, while a separate copy can be claimed into silently. The later tests
 * follow the same data through saving, loading, older or damaged files and held saves.
 */
#include "core/saves/reactive_player_data.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "engine/storage/save_files.h"
#include "game/flow/game_events.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;

// Puts a subscription with key 2 and 7 active days into the shop before booting, because claims
// look up its length there.
class PlayerDataTest : public FrameworkTest {
protected:
    void SetUp() override {
        SetShop(R"({"subscriptionItems": [{"key": 2, "activeDays": 7}]})");
        Boot();
        PlayerData().energy.Set(0);  // The controller grants some each day.
    }
};

TEST_F(PlayerDataTest, EachKindIsClaimedIntoItsOwnPlace) {
    ReactivePlayerData& player = PlayerData();
    // Each reader fetches its place again when called, so one loop can check the amount before and
    // after a claim.
    const std::pair<Quantity, std::function<int()>> cases[] = {
        {Quantity::Gold, [&] { return player.gold.Value(); }},
        {Quantity::Diamond, [&] { return player.gem.Value(); }},
        {Quantity::Energy, [&] { return player.energy.Value(); }},
        {Quantity::Spin, [&] { return player.spin.Value(); }},
        {Quantity::Medal, [&] { return player.medal.Value(); }},
        {Quantity::Item, [&] { return player.items[2]; }},
        {Quantity::CustomProperty, [&] { return player.GetCustomProperty(2).Value(); }},
        {Quantity::CustomDailyProperty, [&] { return DailyData().GetCustomProperty(2).Value(); }},
    };
    for (const auto& [kind, amount] : cases) {
        SCOPED_TRACE(EnumName(kind));
        const Product product(kind, 5, 2);
        // Still 0 although other kinds were claimed before it: a kind that landed in another's
        // place would show up here.
        EXPECT_EQ(amount(), 0);
        EXPECT_EQ(player.Claim(product), product);
        EXPECT_EQ(amount(), 5);
        EXPECT_TRUE(player.IsAffordable(product));
        // 5 are held, so 5 can be paid and 6 cannot.
        EXPECT_FALSE(player.IsAffordable(product.Clone(6)));
    }

    player.Claim({{Quantity::Achievement, 1, 2},
                  {Quantity::Quest, 1, 2},
                  {Quantity::TutorialSkip, 3},
                  {Quantity::Subscription, 1, 2}});
    EXPECT_EQ(player.achievementChecker[2], 1);
    EXPECT_TRUE(DailyData().dailyQuestChecker[2]);
    EXPECT_EQ(player.tutorialStep, 3);
    // The claimed amount was 1; the 7 days come from the shop's entry for key 2.
    EXPECT_EQ(player.subscription[2], 7);
}

TEST_F(PlayerDataTest, OnlyALiveClaimIsAnnouncedOrCountsTowardsQuests) {
    std::vector<std::string> heard;
    SubjectController::ProductSystemActionEvent().Subscribe([&] { heard.emplace_back("system"); });
    SubjectController::ProductGameActionEvent().Subscribe([&] { heard.emplace_back("game"); });
    SubjectController::GameActionEvent().Subscribe([&] { heard.emplace_back("event"); });
    SubjectController::SubscriptionActivated().Subscribe([&] { heard.emplace_back("subscription"); });
    SubjectController::OnEquipDataUpdate().Subscribe([&] { heard.emplace_back("equip"); });
    // The equipment comes twice to show that owning it already raises no second event, and the
    // negative gold is a spending of 50.
    const std::vector<Product> products = {{Quantity::SystemAction, 1, 9},
                                           {Quantity::GameAction, 1},
                                           {Quantity::SystemGameAction, 1, static_cast<int>(GameActionEvent::Hint)},
                                           {Quantity::Subscription, 1, 2},
                                           {Quantity::EquipData, 1, 0, 4},
                                           {Quantity::EquipData, 1, 0, 4},
                                           {Quantity::Gold, -50}};
    const int spendGold = static_cast<int>(BaseQuestEnum::SpendGold);

    ReactivePlayerData copy = ReactivePlayerData::NewData();
    // With both flags set, claims on a copy raise no events and leave the live quest counters
    // alone.
    for (const Product& product : products) copy.Claim(product, true, true);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(DailyData().dailyQuestData[spendGold], 0);

    // The system action, the game action and the subscription answer with nothing, so 4 of the 7
    // products come back, the repeated equipment among them.
    EXPECT_EQ(PlayerData().Claim(products).size(), 4u);
    EXPECT_THAT(heard, ElementsAre("system", "game", "event", "subscription", "equip"));
    EXPECT_EQ(DailyData().dailyQuestData[spendGold], 50);
}

TEST_F(PlayerDataTest, EachKindAnswersWithWhatWasClaimedOrWithNothing) {
    using enum Quantity;
    const auto hint = static_cast<int>(GameActionEvent::Hint);
    // The kind, its index and parameter, and whether a claim answers with it.
    const std::tuple<Quantity, int, int, bool> cases[] = {
        {CustomTimeTick, 1, 0, true},
        {EquipData, 0, 4, true},
        {Achievement, 2, 0, true},
        {Quest, 2, 0, true},
        {SystemGameAction, hint, 0, true},
        {TutorialSkip, 1, 0, true},
        {Subscription, 2, 0, false},
        {SystemAction, 9, 0, false},
        {GameAction, 1, 0, false},
        {CustomProduct, 2, 0, true},
        {Random, 2, 0, true},
        {None, 2, 0, true},
        {WatchAds, 2, 0, false},
        {IapBuying, 2, 0, false},
        {Free, 2, 0, false},
    };
    // These kinds must leave the save untouched, whether or not the claim answers with the
    // product.
    const std::set<Quantity> inert = {CustomProduct, Random, None, WatchAds, IapBuying, Free};
    for (const auto& [kind, index, parameter, answers] : cases) {
        // Comparing the whole save as JSON also catches a change in a field that no expectation
        // names.
        const std::string before = ToJson(PlayerData());
        EXPECT_EQ(PlayerData().Claim(Product(kind, 2, index, parameter)).has_value(), answers) << EnumName(kind);
        if (inert.contains(kind)) EXPECT_EQ(ToJson(PlayerData()), before) << EnumName(kind) << " changes nothing";
    }
    EXPECT_EQ(PlayerData().tutorialStep, 2) << "a later step is skipped by the controller";

    ReactivePlayerData copy = ReactivePlayerData::NewData();
    // A silent claim moves neither the live player's step nor the copy's own.
    copy.Claim({TutorialSkip, 2, 1}, true, true);
    EXPECT_EQ(PlayerData().tutorialStep, 2);
    EXPECT_EQ(copy.tutorialStep, 0);
}

TEST_F(PlayerDataTest, ATimeWindowIsExtendedWhileOpenAndMakesEnergyFree) {
    const Product hour(Quantity::CustomTimeTick, 3600, ReactivePlayerData::kUnlimitedEnergyWindow);
    // The second hour is added to the end of the first, 3600 + 3600 = 7200 seconds. The energy
    // claim comes while the window is open, so energy stays at 0 instead of dropping to -1.
    PlayerData().Claim({hour, hour, {Quantity::Energy, -1}});
    EXPECT_EQ(PlayerData().CustomDateTime[hour.index], DateTime::Now().AddSeconds(7200));
    EXPECT_EQ(PlayerData().energy.Value(), 0);
    EXPECT_TRUE(PlayerData().IsAffordable({Quantity::Energy, 99}));

    WallClock::Advance(TimeSpan::FromHours(2));
    // The two hours are used up and no energy is left, so even 1 cannot be paid.
    EXPECT_FALSE(PlayerData().IsAffordable({Quantity::Energy, 1}));
}

TEST_F(PlayerDataTest, ProductsThatMakeNoSenseAreRefused) {
    // A number without a claim rule is logged rather than thrown, unlike the negative indexes
    // below.
    PlayerData().Claim({static_cast<Quantity>(2), 1});
    EXPECT_EQ(Log::CountOf("Not define claim for this reward"), 1);
    // The shop has no subscription 99, which gives an empty answer and no exception.
    EXPECT_EQ(PlayerData().Claim({Quantity::Subscription, 1, 99}), std::nullopt);
    for (const Quantity kind : {Quantity::CustomProperty, Quantity::CustomTimeTick, Quantity::EquipData}) {
        EXPECT_THROW(PlayerData().Claim({kind, 1, -1}), std::out_of_range);
    }
    EXPECT_THROW(PlayerData().IsAffordable({Quantity::Random, 1}), std::out_of_range);
}

TEST_F(PlayerDataTest, SurvivesAKillExactly) {
    // Odd and above 2^53, so it comes back equal only if the save keeps it as an integer
    // throughout.
    constexpr std::int64_t kTick = 639'345'678'901'234'567;
    PlayerData().gold.Set(12);
    PlayerData().adsTimeTick.Set(1, kTick);
    PlayerData().GetCustomArrayIntProperty(4).Set(ArrayInt({1, 2}));
    PlayerData().equipData[3].SetEquipped(8, true, true);
    // -1 must come back as it is, whereas a step of 3 in a file is loaded as 0 in the next test.
    PlayerData().tutorialStep = -1;
    PlayerData().Save();
    RunFrames();
    Reboot();

    EXPECT_EQ(PlayerData().GetPropertyByName("gold")->Value(), 12);
    EXPECT_EQ(PlayerData().adsTimeTick[1], kTick);
    EXPECT_EQ(PlayerData().GetCustomArrayIntProperty(4).GetString(), "1-2");
    EXPECT_EQ(PlayerData().equipData[3].GetCurrent(), 8);
    EXPECT_EQ(PlayerData().tutorialStep, -1);
}

TEST_F(PlayerDataTest, AnOlderFileIsCompletedAndADamagedOneGivesANewPlayer) {
    // Mixes what an older file may hold: lists that are too short, nulls in place of objects and
    // negative numbers.
    SaveFiles::Write(
        ReactivePlayerData::FilePath(),
        R"({"customPropertyList": [{"value": 4}], "gold": null, "equipData": [null], "customTimeTick": [-5], "tutorialStep": 3,)"
        R"("currentLevel": {"value": -5}})");
    ReactivePlayerData older = ReactivePlayerData::Load();
    EXPECT_EQ(older.GetCustomProperty(0).Value(), 4);
    // The file has one entry, so slot 9 was added on loading with the value 0, while slot 0 keeps
    // its 4.
    EXPECT_EQ(older.GetCustomProperty(9).Value(), 0);
    // The null entry and the absent ones are rebuilt, and each takes its own position as its key.
    EXPECT_EQ(older.equipData.at(4).EnumKey, 4);
    EXPECT_FALSE(older.GetCustomArrayIntProperty(4).Value());
    EXPECT_FALSE(older.IsInRange(9));
    EXPECT_EQ(older.tutorialStep, 0);
    // A negative level is raised to 0.
    EXPECT_EQ(older.CurrentLevel(), 0);

    // The text breaks off inside a key. The readable gold of 5 is not rescued either: the result
    // equals a new player in full.
    SaveFiles::Write(ReactivePlayerData::FilePath(), R"({"gold": {"value": 5}, "gem)");
    EXPECT_EQ(ToJson(ReactivePlayerData::Load()), ToJson(ReactivePlayerData::NewData()));
}

TEST_F(PlayerDataTest, AHeldSaveIsMadeUpForWhenTheHoldEnds) {
    PlayerData().IgnoreSaveUntilTurnOn();
    PlayerData().gold.Set(3);
    PlayerData().Save();
    // Loading reads the file directly, so 0 shows that the held Save wrote nothing.
    EXPECT_EQ(ReactivePlayerData::Load().gold.Value(), 0);
    PlayerData().CheckAndTurnOnSave();
    // Ending the hold writes the missed save by itself, with no further Save call.
    EXPECT_EQ(ReactivePlayerData::Load().gold.Value(), 3);
}

}  // namespace
}  // namespace Orvik

/*
 * Sends trades through ShowReward and checks that price and products are applied together, once,
 * whichever presentation is used. A request joins a trade to a flag, the flag picks a quiet claim,
 * dialog, script or popup, and a missing presentation falls back to another. The parameterised
 * tests run the same promises over the listed routes, chiefly by restarting the app at chosen
 * frames and comparing the wallet. The remaining tests deal with single popups, video multipliers
 * and the box. Stopping the time scale separates what runs in real time from what waits for game
 * time.
 */
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/claim_scripts.h"
#include "economy/rewards/reward_popups.h"
#include "engine/ui/graphics/label.h"
#include "support/framework/framework_test.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

using Flag = RewardTypeFlag;

const Product kPrice{Quantity::Diamond, 10};
const Product kGold{Quantity::Gold, 100};
const Product kMedals{Quantity::Medal, 2};

/// Gems, gold and medals.
using Wallet = std::array<int, 3>;

// The scene holds a popup for one product, a popup for several, a currency dialog and a claim
// script. Their short delays of 0.2 seconds let the loops over frames pass the claim quickly.
class RewardTest : public FrameworkTest {
protected:
    static constexpr int kGems = 1000;

    RewardTest() {
        AddNode("Popups", R"([
            {"name": "Other", "components": {"BasePopup": {}}},
            {"name": "One", "components": {"RewardView": {"txtAmount": ".", "addText": "x"}, "Label": {},
                "PopupShowReward": {"claimButton": "Claim", "productViews": ["."], "delayToClaim": 0.2}},
             "children": [{"name": "Claim", "size": [200, 200], "components": {"Image": {}, "Button": {}}}]},
            {"name": "Many", "components": {
                "PopupShowRewards": {"claimButton": "ClaimAll", "rewardViews": ["Slot"], "delayToClaim": 0.2}},
             "children": [{"name": "Slot", "components": {"RewardView": {}}},
                          {"name": "ClaimAll", "size": [200, 200], "components": {"Image": {}, "Button": {}}}]}])");
        AddNode("Dialogs", R"({"name": "Currency", "components": {"DialogAddCurrency": {}}})");
        AddNode("Ui", R"({"name": "Script", "components": {"CustomClaimScript": {"delayToClaim": 0.2}}})");
    }

    // The starting gems are saved and given a frame, so that a later restart returns to this
    // wallet and not to an empty one.
    void Start() {
        Boot();
        PlayerData().gem.Set(kGems);
        PlayerData().Save();
        RunFrames();
    }

    static ScreenRoot& Host() { return BaseFrameworkView::ScreenRoot(); }
    static Wallet Owned() { return {PlayerData().gem.Value(), PlayerData().gold.Value(), PlayerData().medal.Value()}; }
    static std::string TopPopup() {
        const Ref<BasePopup> top = Host().popupManager->GetCurrentPopup();
        return top ? top->GetNode().name : "";
    }

    // The script is looked up at the time of the request, after Boot, and is missing on the route
    // that removes it.
    static std::shared_ptr<ShowRewardInput> Request(Flag flag, std::vector<Product> products = {kGold},
                                                    const Product& price = kPrice) {
        auto input = std::make_shared<ShowRewardInput>(std::make_shared<Trade>(price, std::move(products)), flag);
        input->CustomClaimScript = Find<CustomClaimScript>();
        return input;
    }
    void Show(std::shared_ptr<ShowRewardInput> input) {
        Host().ShowReward(std::move(input), [this] { ++callbacks; });
    }

    int callbacks = 0;
};

// An empty node name means the fixture's scene is used as it stands.
struct Route {
    std::string name;
    Flag flag;
    /// Where and how the scene differs from the fixture's.
    std::string node{};
    std::string components{};
};

class EveryRewardRoute : public RewardTest, public testing::WithParamInterface<Route> {
protected:
    // The scene is changed before Start because that boots the app.
    void SetUp() override {
        if (!GetParam().node.empty()) Configure(GetParam().node, GetParam().components);
        Start();
    }

    // Does nothing on routes that do not show the button of the popup for several products; those
    // finish by themselves.
    void ClaimIfAsked() {
        if (CanTap("ClaimAll")) Tap("ClaimAll");
    }
};

// A null takes the component off its node. That is how the routes without a dialog or script ask
// for something the scene lacks, and how several products end up in the popup made for one.
const Route kRoutes[]{{"Quiet", Flag::ClaimQuietly},
                      {"Dialog", Flag::ClaimInDialogAddCurrency},
                      {"DialogOfActions", Flag::ClaimInDialogAddCurrency, "Currency",
                       R"({"DialogAddCurrency": null, "ActionScriptAddCurrency": {},
         "DialogAddCurrency2": {"mainActions": [":ActionScriptAddCurrency"]}})"},
                      {"DialogThatCreditsNothing", Flag::ClaimInDialogAddCurrency, "Currency",
                       R"({"DialogAddCurrency": null, "DialogAddCurrency2": {}})"},
                      {"NoDialog", Flag::ClaimInDialogAddCurrency, "Currency", R"({"DialogAddCurrency": null})"},
                      {"Script", Flag::CustomClaimScript},
                      {"NoScript", Flag::CustomClaimScript, "Script", R"({"CustomClaimScript": null})"},
                      {"PopupOfSeveral", Flag::IsReward},
                      {"PopupOfOne", Flag::IsReward, "Many", R"({"PopupShowRewards": null})"}};

INSTANTIATE_TEST_SUITE_P(, EveryRewardRoute, testing::ValuesIn(kRoutes),
                         [](const auto& route) { return route.param.name; });

// Each round kills the app one frame later than the round before. With 0 frames nothing has
// reached the save, so the wallet is unchanged; from 1 frame on the full trade must be there after
// the restart, even if its presentation was cut short.
TEST_P(EveryRewardRoute, AKillAtAnyFrameEndsWithPriceAndProductsBothAppliedOrNeither) {
    constexpr int kFramesPastEveryClaim = 24;
    for (int frames = 0; frames <= kFramesPastEveryClaim; ++frames) {
        // Read anew each round because the gains add up: after the 24 paid rounds 760 of the 1000
        // gems are left.
        const Wallet before = Owned();
        Show(Request(GetParam().flag, {kGold, kMedals}));
        for (int frame = 0; frame < frames; ++frame) {
            // Whatever else saves in the meantime.
            if (frame % 2 == 1) PlayerData().Save();
            // By now the popup has had three frames in which to appear, and a tap adds a claim by
            // hand to the kills that follow.
            if (frame == 3) ClaimIfAsked();
            RunFrames();
        }
        Reboot();
        ASSERT_EQ(Owned(), (frames == 0 ? before : Wallet{before[0] - 10, before[1] + 100, before[2] + 2})) << frames;
    }
}

TEST_P(EveryRewardRoute, AKillAtAnyFrameEndsWithAnActionAndItsPriceBothCarriedOutOrNeither) {
    constexpr int kFramesPastEveryClaim = 24;
    const Product action{Quantity::GameAction, 2};
    for (int frames = 0; frames <= kFramesPastEveryClaim; ++frames) {
        // As the game does: it carries the action out and saves what comes of it.
        SubjectController::ProductGameActionEvent().Subscribe([](const ProductAction& done) {
            PlayerData().medal.Set(PlayerData().medal.Value() + done.amount);
            PlayerData().Save();
        });
        const Wallet before = Owned();
        Show(Request(GetParam().flag, {action}));
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == 3) ClaimIfAsked();
            RunFrames();
        }
        Reboot();
        ASSERT_EQ(Owned(), (frames == 0 ? before : Wallet{before[0] - 10, before[1], before[2] + 2})) << frames;
    }
}

TEST_P(EveryRewardRoute, GrantsTheWholeTradeOnceAndLeavesNothingOpenOrHeld) {
    Show(Request(GetParam().flag, {kGold, kMedals}));
    RunFrames();
    ClaimIfAsked();
    RunSeconds(2);
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 100, 2}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Host().dialogController->AnyDialogShow());

    // A trade left behind in the save would be applied again at the next start and turn 7 gold
    // into 107.
    PlayerData().gold.Set(7);
    PlayerData().Save();
    RunFrames();
    Reboot();
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 7, 2}));
}

// As under the pause popup, where a presentation that waited for game time would cover the way back for good.
TEST_P(EveryRewardRoute, LeavesNothingOpenWhileTheGameIsStopped) {
    Time::SetScale(0);
    Show(Request(GetParam().flag, {kGold, kMedals}));
    RunFrames();
    ClaimIfAsked();
    RunSeconds(3);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Host().dialogController->AnyDialogShow());

    // The wallet is compared only after time runs again: closing must not depend on game time, but
    // a route may still grant in it.
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 100, 2}));
}

TEST_P(EveryRewardRoute, GrantsNothingForATradeThatIsUnaffordableOrClaimedAlready) {
    // The price of 1001 is one more than the gems owned.
    Show(Request(GetParam().flag, {kGold}, kPrice.Clone(kGems + 1)));
    EXPECT_EQ(callbacks, 0);
    // A trade marked as claimed may be presented but must change nothing. The callback count is
    // checked before this request, so it speaks only for the unaffordable one.
    const auto shownOnly = std::make_shared<Trade>(kPrice, kGold, std::nullopt, std::nullopt, /*claimed=*/true);
    Show(std::make_shared<ShowRewardInput>(shownOnly, GetParam().flag));
    RunSeconds(2);
    EXPECT_EQ(Owned(), (Wallet{kGems, 0, 0}));
}

TEST_P(EveryRewardRoute, LosesNoneOfSeveralRequestsThatOverlapAChangeOfScreen) {
    // The gaps are frames after each request: none, a few, enough for a presentation to be well
    // under way, and a single one before the screen changes. Four trades make 40 gems, 400 gold
    // and 8 medals.
    for (int gap : {0, 5, 70, 1}) {
        Show(Request(GetParam().flag, {kGold, kMedals}));
        RunFrames(gap);
    }
    Host().Show<PlayScreen>(false);
    RunSeconds(1);
    EXPECT_EQ(Owned(), (Wallet{kGems - 40, 400, 8}));
    EXPECT_EQ(callbacks, 4);
}

TEST_F(RewardTest, TheFirstMatchingFlagChoosesTheRoute) {
    Start();
    // Both flags are set and the quiet claim wins, with the gold there before a single frame has
    // run.
    Show(Request(Flag::ClaimQuietly | Flag::ClaimInDialogAddCurrency));
    EXPECT_EQ(PlayerData().gold.Value(), 100);
    EXPECT_FALSE(Host().dialogController->AnyDialogShow());

    // Medals alone are nothing for the currency dialog. The request is rewritten to the instant
    // popup, although its second flag names a script that exists.
    const auto noCurrency = Request(Flag::ClaimInDialogAddCurrency | Flag::CustomClaimScript, {kMedals});
    Show(noCurrency);
    EXPECT_EQ(noCurrency->rewardTypeFlag, Flag::ClaimInstantInPopup);
    EXPECT_EQ(TopPopup(), "One");
    EXPECT_EQ(Find<Label>("One")->text, "x2");
}

TEST_F(RewardTest, ARewardThatReachesIntoTheDayIsSavedWholeAtOnce) {
    Start();
    // The quest product writes to the day's data while the gold goes to the player's, so one frame
    // must be enough to store both.
    Show(Request(Flag::IsReward, {kGold, {Quantity::Quest, 1, 3}}));
    RunFrames();
    Reboot();
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 100, 0}));
    EXPECT_TRUE(DailyData().dailyQuestChecker[3]);
}

TEST_F(RewardTest, ThePopupGrantsOneNormalAndOneVideoClaimHoweverOftenItIsTapped) {
    Start();
    // The plain claim gives 100 and the video claim 2.5 times that, 250, for a total of 350. The
    // price is taken once, however many taps follow.
    const auto input = Request(Flag::ClaimMultipleWithAdsPopup);
    input->multipleByAds = 2.5f;
    Show(input);
    for (int i = 0; i < 3; ++i) {
        Tap("Claim");
        Find<PopupShowReward>()->ClaimByAds();
    }
    RunSeconds(2);
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 350, 0}));
}

TEST_F(RewardTest, AVideoBeforeTheClaimMultipliesTheTradeItself) {
    Start();
    const auto input = Request(Flag::ClaimMultipleWithAdsPopup, {kGold, kMedals});
    input->multipleByAds = 3;
    const Ref<PopupShowReward> popup = Host().popupManager->ShowPopup<PopupShowReward>();
    // The popup is filled directly, without ShowReward, and the idle second shows that with this
    // flag it does not claim by itself.
    popup->SetData(input, {});
    RunSeconds(1);
    EXPECT_EQ(Owned(), (Wallet{kGems, 0, 0}));

    popup->ClaimByAds();
    Tap("Claim");
    Reboot();
    // The factor 3 raises the gold to 300 and leaves the medals at 2, so it does not apply to
    // every product.
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 300, 2}));
}

TEST_F(RewardTest, ThePopupsTimerRunsInRealTimeAndClosesOnlyItself) {
    Start();
    Time::SetScale(0);
    Show(Request(Flag::IsReward));
    // The other popup comes on top while the reward's timer is running; when that ends, it must
    // close its own popup and not the topmost.
    Host().popupManager->ShowPopupNext(Find<BasePopup>("Other"));
    RunSeconds(1.1f);
    EXPECT_EQ(PlayerData().gold.Value(), 100);
    EXPECT_TRUE(Find<PopupShowReward>()->IsShowing());
    RunSeconds(0.2f);
    EXPECT_FALSE(Find<PopupShowReward>()->IsShowing());
    EXPECT_EQ(TopPopup(), "Other");
}

TEST_F(RewardTest, ABoxTakesItsPriceAtTheTapAndOpensOnceInGameTime) {
    AddNode("Other", R"({"name": "Open", "size": [200, 200], "components": {"Image": {}, "Button": {}}})");
    // The price is written as a negative amount and still costs 10 gems.
    Configure("Other", R"({"BasePopup": {"dependencies": ["."]}, "DependencyOpenBox": {"claimButton": "Open",
        "price": [["Diamond", -10]], "product": [["Gold", 100], ["Medal", 2]]}})");
    Start();
    Time::SetScale(0);
    Find<BasePopup>("Other")->Show();
    Tap("Open");
    Tap("Open");
    RunSeconds(2);
    // With time stopped the price is already gone, once for two taps, while the products wait
    // until game time moves.
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 0, 0}));

    Time::SetScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(Owned(), (Wallet{kGems - 10, 100, 2}));
    EXPECT_EQ(TopPopup(), "");
}

}  // namespace
}  // namespace Orvik

/*
 * Checks the popups for questions, hints, framed screens and rewards on top of the shared shell
 * scene. Each test adds its own popup under Popups before Boot, opens it through the manager or
 * directly, and lets kSettle pass where animations or timers have to finish. Callbacks write into
 * the shared events list, so order and repeats show up there.
 */
#include "binding/actions/base_checkers.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui/controls/button.h"
#include "shell_test.h"
#include "ui/popups/popup_action.h"
#include "ui/popups/popup_receive_reward.h"
#include "ui/popups/popup_screen.h"
#include "ui/popups/popup_tutorial.h"
#include "ui/screens/base_screen.h"

namespace Orvik {
namespace {

using StockPopupsTest = ShellTest;

TEST_F(StockPopupsTest, AYesRunsItsOwnActionAfterTheDelayAndANoNever) {
    AddNode("Popups", R"({"name": "Question", "components": {"PopupAction": {"btnYes": "Yes", "btnNo": "No"}},
        "children": [{"name": "Yes", "components": {"Button": {}}}, {"name": "No", "components": {"Button": {}}}]})");
    Boot();
    const auto ask = [this](std::string question) {
        Popups().ShowPopup<PopupAction>()->SetAction([=, this] { events.push_back(question); }, 2);
    };
    // The action has a delay of 2 s. At 1.1 s nothing has run and the second question takes over
    // the same popup; at 2.2 s the pending "first" has come due. The No and 3 more seconds must
    // not add "second", nor may "first" have been replaced by it.
    ask("first");
    Find<Button>("Yes")->Click();
    RunSeconds(kSettle);
    EXPECT_TRUE(events.empty());

    ask("second");
    RunSeconds(kSettle);
    Find<Button>("No")->Click();
    RunSeconds(3);
    EXPECT_THAT(events, ::testing::ElementsAre("first"));
    EXPECT_FALSE(Popups().AnyPopupShow());
}

TEST_F(StockPopupsTest, EachHintIsShownOnceInAnInstallation) {
    AddNode("Popups", R"({"name": "Hint", "components": {"Button": {}, "PopupTutorial": {"buttons": ["."]}}})");
    AddNode("Ui", R"({"name": "Second", "components": {"CheckScriptPopupTutorial": {"tutorialPopup": 2}}})");
    Boot();
    // CheckTut returns whether it showed the hint, and its callback runs when the button is
    // clicked.
    EXPECT_TRUE(Find<PopupTutorial>()->CheckTut(1, [this] { events.push_back("read"); }));
    Find<Button>("Hint")->Click();
    EXPECT_THAT(events, ::testing::ElementsAre("read"));
    EXPECT_FALSE(Find<BaseCheckScript>("Second")->Check()) << "too soon after the first";

    RunFrames();
    Reboot();
    // Hint 1 stays used up after the restart, while hint 2, refused earlier for coming too soon,
    // is now let through. Both numbers share the node Hint, and Check itself opens it.
    EXPECT_FALSE(Find<PopupTutorial>()->CheckTut(1, {}));
    EXPECT_FALSE(IsVisible("Hint"));
    EXPECT_TRUE(Find<BaseCheckScript>("Second")->Check());
    EXPECT_TRUE(IsVisible("Hint"));
}

TEST_F(StockPopupsTest, TheCoveredScreenComesBackOnEveryWayOfClosing) {
    AddNode("Popups", R"({"name": "Frame", "components": {"PopupScreen": {}}})");
    Configure("PlayScreen", R"({"Canvas": {}})");
    Boot();
    // Each entry closes the frame by another route, and the name goes into the failure message to
    // tell which one broke.
    const std::pair<const char*, Action> ways[] = {
        {"Close", [] { Popup("Frame")->Close(); }},
        {"close button", [] { Popup("Frame")->HandlerCloseClick(); }},
        {"instant", [] { Popups().CloseCurrentInstant(); }},
        {"swap", [] { Popup("Red")->Show(); }},
        {"change of screen", [] { Host().ShowScreen("HomeScreen", false); }}};
    const auto open = [] {
        Host().ShowScreen("PlayScreen", false);
        // The screen to show inside the frame is set before Show. PlayScreen is then covered by
        // switching off its canvas, so the test reads Enabled rather than the visibility of the
        // node.
        Find<PopupScreen>()->SetScreen(static_cast<int>(ScreenEnum::Home));
        Popup("Frame")->Show();
    };

    for (const auto& [name, close] : ways) {
        open();
        EXPECT_TRUE(IsVisible("HomeScreen")) << name;
        EXPECT_FALSE(Find<Canvas>("PlayScreen")->Enabled()) << name;
        close();
        RunSeconds(kSettle);
        EXPECT_TRUE(Find<Canvas>("PlayScreen")->Enabled()) << name;
    }
    // Left open on purpose, so that shutdown and restart also happen while a screen is covered.
    open();
    CloseAndRestart();
}

TEST_F(StockPopupsTest, AllRewardsAreClaimedAndThoseThatFitAreShown) {
    AddNode("Popups", R"({"name": "Gift", "components": {"PopupReceiveReward": {"rewards": ["Only"], "timeClose": 1}},
        "children": [{"name": "Only", "components": {"RewardView": {}}}]})");
    Boot();
    // There are two products but one view: both 5 gold and 7 gems are credited at once, and the
    // view gets the first product.
    Popups().ShowPopup<PopupReceiveReward>()->SetReward({{Quantity::Gold, 5}, {Quantity::Diamond, 7}});
    EXPECT_EQ(PlayerData().gold.Value(), 5);
    EXPECT_EQ(PlayerData().gem.Value(), 7);
    EXPECT_EQ(Find<RewardView>()->Product(), Product(Quantity::Gold, 5));
    RunSeconds(kSettle);
    EXPECT_FALSE(IsVisible("Gift"));

    // The reward popup with its 1 s timer gives way to Red. After 2.2 s that timer would have
    // fired, and it must not close Red.
    Popups().ShowPopup<PopupReceiveReward>()->SetReward({});
    Popup("Red")->Show();
    RunSeconds(2 * kSettle);
    EXPECT_TRUE(IsVisible("Red")) << "the timer is not for another popup";
}

}  // namespace
}  // namespace Orvik

/*
 * Checks the ready-made dialogs for currency, ad breaks, a lost connection and choosing an item.
 * The tests run the app for set times and then read player data, the pause flag, input state and
 * node visibility. Nodes and settings are added before Boot, while time scale and connection are
 * changed after it. Two tests set the time scale to 0, so what they wait for has to count real
 * time.
 */
#include "core/saves/reactive_player_data.h"
#include "game/flow/base_game_controller.h"
#include "shell_test.h"
#include "ui/dialogs/add_currency_dialogs.h"
#include "ui/dialogs/dialog_ad_break.h"
#include "ui/dialogs/dialog_select_index.h"
#include "ui/dialogs/dialog_wifi.h"

namespace Orvik {
namespace {

class StockDialogs : public ShellTest {
protected:
    StockDialogs() {
        AddNode("Dialogs", R"([{"name": "Currency", "components": {"DialogAddCurrency": {}}},
                               {"name": "Break", "components": {"DialogAdBreak": {"waitTime": 1}}},
                               {"name": "Wifi", "components": {"DialogWifi": {}}}])");
        Configure("Ui", R"({"PopupWifiHandler": {}})");
        SetGameSetting(R"({"adBreakReward": ["Medal", 1]})");
        SetRemoteDefault("internet_connection", "true");
    }

    static bool IsInputFree() {
        return Host().IsEventSystemEnable() && !BaseFrameworkView::BaseGameController().Stop();
    }
    // Calls Check directly, so a test can read the outcome on its next line without running a
    // frame.
    void GoOffline() {
        device.SetOnline(false);
        Find<PopupWifiHandler>()->Check();
    }
};

TEST_F(StockDialogs, EachAddCurrencyShowCreditsItsOwnProductAndGetsItsFullTime) {
    Boot();
    EXPECT_FALSE(Dialogs().ShowReward({Quantity::Medal, 1}));
    EXPECT_TRUE(Dialogs().ShowReward({Quantity::Gold, 30}));
    // Gold opens at 0 s and Diamond at 0.2 s. At 0.4 s only the 30 gold is credited. At 1.4 s the
    // 5 gems are in as well and the dialog still stands, as its time counts from the second show;
    // at 1.5 s it is gone.
    RunSeconds(0.2f);
    EXPECT_TRUE(Dialogs().ShowReward({Quantity::Diamond, 5}));
    RunSeconds(0.2f);
    EXPECT_EQ(PlayerData().gold.Value(), 30);
    EXPECT_EQ(PlayerData().gem.Value(), 0);

    RunSeconds(1);
    EXPECT_EQ(PlayerData().gem.Value(), 5);
    EXPECT_TRUE(IsVisible("Currency"));
    RunSeconds(0.1f);
    EXPECT_FALSE(IsVisible("Currency"));
}

TEST_F(StockDialogs, AnAdBreakPausesUntilItGoesAndPaysOnlyWhenItHasRunOut) {
    Boot();
    const Ref<DialogAdBreak> adBreak = Find<DialogAdBreak>();
    adBreak->Show();
    // Closing at once ends the pause and must pay nothing: the single medal counted at the end
    // belongs to the second show.
    Dialogs().CloseAll();
    EXPECT_FALSE(BaseView::Pause().Value());

    Time::SetScale(0);
    adBreak->Show();
    // With a waitTime of 1 the break still pauses the game at 1.9 s, and closing it at 2.1 s pays.
    RunSeconds(1.9f);
    EXPECT_TRUE(BaseView::Pause().Value());
    RunSeconds(0.2f);
    adBreak->Close();
    EXPECT_FALSE(BaseView::Pause().Value() || IsVisible("Break"));
    EXPECT_EQ(PlayerData().medal.Value(), 1);
}

TEST_F(StockDialogs, TheNoInternetNoticeWaitsForTheTutorialAndGoesWhenTheConnectionIsBack) {
    Boot();
    GoOffline();
    EXPECT_FALSE(IsVisible("Wifi"));

    // A tutorialStep of -1 lets the notice through; with the starting value it stayed hidden
    // above.
    PlayerData().tutorialStep = -1;
    Time::SetScale(0);
    GoOffline();
    // The notice outlasts the return of the connection: it is up and blocks input at 1.9 s, and
    // both have ended at 2.1 s.
    device.SetOnline(true);
    RunSeconds(1.9f);
    EXPECT_TRUE(IsVisible("Wifi"));
    EXPECT_FALSE(IsInputFree());
    RunSeconds(0.2f);
    EXPECT_FALSE(IsVisible("Wifi"));
    EXPECT_TRUE(IsInputFree());
}

TEST_F(StockDialogs, TheNoInternetNoticeShowsAgainAfterSomethingElseHasClosedIt) {
    Boot();
    PlayerData().tutorialStep = -1;
    GoOffline();
    // The notice goes while the device is still offline. That has to free the input, and the next
    // check must open it again rather than take it as still shown.
    Dialogs().CloseAll();
    EXPECT_TRUE(IsInputFree());
    GoOffline();
    EXPECT_TRUE(IsVisible("Wifi"));
}

TEST_F(StockDialogs, TheChooserMarksOneItemAndReportsItWhenConfirmed) {
    AddNode("Dialogs", R"({"name": "Chooser",
        "components": {"DialogSelectIndex": {"selectItems": ["Item0", "Item1", "Item2"], "selectButton": "Ok"}},
        "children": [{"name": "Ok", "position": [0, -300], "size": [200, 200], "components": {"Image": {}, "Button": {}}}]})");
    // A totalAvatar of 2 leaves Item0 and Item1 to choose from, so Item2 is hidden.
    AddNode("Services", R"({"name": "Profile", "components": {"PlayFabManager2": {"totalAvatar": 2}}})");
    // Items 200 wide at steps of 300 leave gaps of 100, so a tap on one cannot land on its
    // neighbour.
    for (int i : {0, 1, 2}) {
        AddNode("Chooser", Substitute(R"({"name": "Item{0}", "position": [{1}, 0], "size": [200, 200], "components": {
            "Image": {}, "Button": {}, "PlainToggle": {}, "GenericSelectIndexItem": {"button": ".", "onSelect": ["."]}}})",
                                      i, 300 * i));
    }
    Boot();
    int chosen = -1;
    Find<DialogSelectIndex>()->ShowIndex(1, [&](int index) { chosen = index; });
    EXPECT_TRUE(IsOn("Item1") && !IsOn("Item0"));
    EXPECT_FALSE(IsVisible("Item2"));
    Tap("Item0");
    EXPECT_TRUE(IsOn("Item0") && !IsOn("Item1"));
    Tap("Ok");
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(IsVisible("Chooser"));
}

}  // namespace
}  // namespace Orvik

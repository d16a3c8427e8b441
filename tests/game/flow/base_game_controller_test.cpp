/*
 * Drives whole games through events, taps and simulated time, then checks the controller's state,
 * the popup on top, the saves and whether time is left frozen. A test first changes settings or
 * the scene, then boots, opens or plays, because the changes have to be in place when the game
 * loads. Posted events often take effect some frames later, so frames are run between an action
 * and its check. Restarts show what really reached storage. The last two tests run the base
 * controller without a game on top.
 */
#include "binding/actions/check_views.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/session_data.h"
#include "core/saves/trade.h"
#include "engine/device/screen.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/base_game_ui.h"
#include "game/flow/tally_game.h"
#include "game/flow/tutorial/base_tutorial_step.h"
#include "platform/local/event_journal.h"
#include "sdk/ads/ads_manager.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"

namespace Tally {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using GameFlowTest = TallyTest;

// Counts its calls, which makes the rhythm of the view checks visible.
class CountingCheck : public BaseFrameworkViewCheck {
public:
    int checks = 0;

    void Check() override { ++checks; }

    ENGINE_TYPE(CountingCheck, BaseFrameworkViewCheck, ())
};

ENGINE_REGISTER(CountingCheck);

TEST_F(GameFlowTest, TheStartUpModeChoosesBetweenALevelAndTheStartScreen) {
    SetGameSetting(R"({"autoStartWhenLevelBelow": 3})");
    Open();
    using enum GameRootStartAction;
    // The order of the rows matters: StartFirstTime plays once, so the same mode and level give a
    // different answer in the next row.
    const struct {
        GameRootStartAction mode;
        int level;
        bool plays;
    } cases[] = {{None, 0, false},
                 {StartFirstTime, 4, true},
                 {StartFirstTime, 4, false},
                 {AlwaysStartGame, 4, true},
                 {StartWhenLevel0, 0, true},
                 {StartWhenLevel0, 1, false},
                 {StartWhenLevelBelow, 2, true},
                 {StartWhenLevelBelow, 3, false}};
    for (const auto& [mode, level, plays] : cases) {
        // Returns to the start screen so that a level started by the row before is not mistaken
        // for this row's result.
        Root().screenRoot->ShowStartScreen();
        Game().autoStart = mode;
        PlayerData().currentLevel.Set(level);
        Game().OnKernelLoadedAndFinishLoadingScreen();
        RunSeconds(0.3f);
        EXPECT_EQ(Root().screenRoot->isPlayScreen, plays) << EnumName(mode) << " at " << level;
    }
    // Values outside the enums must raise, not pass silently as doing nothing.
    Game().autoStart = static_cast<GameRootStartAction>(9);
    EXPECT_THROW(Game().OnKernelLoadedAndFinishLoadingScreen(), std::out_of_range);
    EXPECT_THROW(Game().GameActionEventHandler(static_cast<GameActionEvent>(23)), std::out_of_range);
    EXPECT_EQ(Screen::TargetFrameRate(), 120);
}

TEST_F(GameFlowTest, EachGateHoldsTapsBack) {
    Play();
    // Each entry shuts or opens one gate. They are tried one at a time, so a gate that fails to
    // hold cannot hide behind another.
    const std::function<void(bool)> gates[] = {
        [](bool shut) { Game().BoardBusy.Set(shut); },
        [](bool shut) { Game().SetDisableInput(shut); },
        [](bool shut) { Root().pauseMoving = shut; },
        [](bool shut) { Post(shut ? GameActionEvent::Pause : GameActionEvent::Resume); },
    };
    for (const auto& gate : gates) {
        const int before = Game().count;
        gate(true);
        TapBoard();
        EXPECT_EQ(Game().count, before);
        gate(false);
        // Gives the reopened gate time to take effect before the next tap.
        RunFrames(2);
        TapBoard();
        EXPECT_EQ(Game().count, before + 1);
    }
}

TEST_F(GameFlowTest, ViewChecksRunEveryFifteenthFrameWhileTheBoardTakesTaps) {
    AddNode("Game", R"({"name": "Checker", "components": {"CountingCheck": {}}})");
    Configure("Game", R"({"TallyController": {"binding": {"continuouslyChecks": ["Checker"]}}})");
    Play();
    CountingCheck& check = *Find<CountingCheck>();
    RunSeconds(10);
    const int before = check.checks;
    RunFrames(30);
    // 30 frames at one check per 15 are exactly two, wherever in the cycle the count began.
    EXPECT_EQ(check.checks, before + 2);

    Game().BoardBusy.Set(true);
    // The board is busy now, so the same span adds no checks.
    RunFrames(30);
    EXPECT_EQ(check.checks, before + 2);
}

TEST_F(GameFlowTest, APauseWhosePopupIsRefusedDoesNotFreezeTheGame) {
    Play();
    Post(GameActionEvent::Pause);
    EXPECT_EQ(TopPopup(), "PopupPause");
    EXPECT_EQ(Time::Scale(), 0);
    Post(GameActionEvent::Resume);
    RunFrames(5);

    // Comes only five frames after the resume, too soon for the popup to be shown again. Time must
    // not stop in that case, since no popup would be there to start it again.
    Post(GameActionEvent::Pause);

    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(IsFrozen());
}

TEST_F(GameFlowTest, AWinLeadsToItsPopupAndTheNextLevel) {
    Play();
    TapBoard(TallyController::kGoal);
    RunFrames(2);
    EXPECT_EQ(Game().baseGameState(), BaseGameState::Win);
    EXPECT_EQ(TopPopup(), "PopupWin");
    // The board is already won, so a second check must not win it again.
    EXPECT_FALSE(Game().CheckBoardWin());
    EXPECT_FALSE(Game().isInGame);

    Post(GameActionEvent::NextGame);
    RunSeconds(0.3f);
    // The tap shows that the new board takes input, and the count of 1 that nothing carried over
    // from the won one.
    TapBoard();

    EXPECT_EQ(Game().CurrentLevel()->id, 1);
    EXPECT_EQ(Game().count, 1);
    EXPECT_FALSE(IsFrozen());
}

TEST_F(GameFlowTest, AWinWaitsForAnOpenPopup) {
    Play();
    Post(GameActionEvent::Pause);
    // The win comes while the pause popup is open. It has to wait its turn and not be lost, so its
    // popup appears only after the resume.
    Post(GameActionEvent::ForceGameWin);
    RunSeconds(0.5f);
    EXPECT_EQ(TopPopup(), "PopupPause");

    Post(GameActionEvent::Resume);
    EXPECT_TRUE(RunUntil([] { return TopPopup() == "PopupWin"; }, 1));
}

TEST_F(GameFlowTest, AChangeOfLevelSurvivesAKillAndStopsAtTheFirst) {
    Play();
    // Ordinary saving is held back here, so the new level can survive the kill only if the level
    // change writes it itself.
    PlayerData().IgnoreSaveUntilTurnOn();
    PlayerData().won = true;
    Post(GameActionEvent::NextGame);
    KillAndPlay();
    EXPECT_EQ(Game().Level(), 1);
    EXPECT_EQ(Game().CurrentLevel()->id, 1);

    Post(GameActionEvent::PreviousGame);
    // The first step goes from level 1 to 0, and the second has nowhere to go and stays at 0.
    Post(GameActionEvent::PreviousGame);
    KillAndPlay();
    EXPECT_EQ(Game().Level(), 0);
}

TEST_F(GameFlowTest, TheOldBoardIsDeadAfterARetry) {
    Play();
    TapBoard(TallyController::kGoal - 1);
    Post(GameActionEvent::Retry);

    // Between the retry and the new start, neither a tap nor a full count may win the old board. A
    // win here would mark the save of the board that is about to begin.
    TapBoard();
    Game().count = TallyController::kGoal;
    EXPECT_FALSE(Game().CheckBoardWin());
    Post(GameActionEvent::Retry);
    RunSeconds(0.5f);

    // One start from Play and one from the retry: the second request, made while the first is
    // pending, adds none.
    EXPECT_EQ(Game().starts, 2);
    EXPECT_EQ(Game().count, 0);
    EXPECT_EQ(Game().CurrentGameSave()->Count(), 1);
    EXPECT_FALSE(Game().CurrentGameSave()->won);
}

TEST_F(GameFlowTest, ClearingTheMovesOnlyTrimsTheHistory) {
    Play();
    TapBoard(3);
    // Three taps on top of the entry the history begins with.
    ASSERT_EQ(Game().CurrentGameSave()->Count(), 4);
    Post(GameActionEvent::ClearMoves);
    RunSeconds(0.5f);

    EXPECT_EQ(Game().CurrentGameSave()->Count(), 1);
    // The board itself is untouched: the count stays, no new start happens and input goes on.
    EXPECT_EQ(Game().count, 3);
    EXPECT_EQ(Game().starts, 1);
    EXPECT_TRUE(Game().IsInputRunning());
}

TEST_F(GameFlowTest, ARetryCallsOffAWinThatIsBeingShown) {
    Play();
    // A short delay makes sure that the win popup would have come within the second that is run
    // below, had the retry not called it off.
    Game().BaseCurrentGameSetting()->delayToShowPopupWin = 0.05f;
    Post(GameActionEvent::ForceGameWin);
    EXPECT_TRUE(IsFrozen());

    Post(GameActionEvent::ForceRetry);
    RunSeconds(1);

    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(Game().CurrentGameSave()->won);
    EXPECT_FALSE(IsFrozen());
}

TEST_F(GameFlowTest, TheRatePopupComesOnceBeforeARetry) {
    SetRemoteDefault("game_play_level_pass_to_rate", "1");
    Play();
    Post(GameActionEvent::Retry);
    RunSeconds(0.5f);
    EXPECT_EQ(TopPopup(), "PopupRateUs");
    // The retry is held until the popup is closed, and is then carried out without being asked for
    // again.
    EXPECT_EQ(Game().starts, 1);

    Root().screenRoot->popupManager->GetCurrentPopup()->Close();
    RunSeconds(1);
    EXPECT_EQ(Game().starts, 2);

    PlayerData().playTimes = 1;
    Post(GameActionEvent::Retry);
    RunSeconds(0.5f);
    // This time the retry goes straight through, as the rate popup has had its one showing.
    EXPECT_EQ(Game().starts, 3);
    EXPECT_FALSE(IsFrozen());
}

TEST_F(GameFlowTest, ALostBoardDropsItsSaveAndAMissingPopupLeavesNoPause) {
    Play();
    Game().count = -1;
    EXPECT_TRUE(Game().CheckBoardLose());
    EXPECT_EQ(Game().baseGameState(), BaseGameState::BoardLose);
    // BoardLose is a passing state: within these frames the game moves on to GameOver.
    RunFrames(3);

    EXPECT_EQ(Game().baseGameState(), BaseGameState::GameOver);
    // The save is taken out of play but kept as the deleted one, so it can still be reached.
    EXPECT_FALSE(Game().CurrentGameSave());
    EXPECT_TRUE(Game().DeletedCurrentGameSave());
    EXPECT_FALSE(IsFrozen());
}

TEST_F(GameFlowTest, EquippedBoostersAreHandedOverOnce) {
    Open();
    Game().Equip({Product(Quantity::GameAction, 1, 7), Product(Quantity::Gold, 5)});
    RunSeconds(0.5f);
    Post(GameActionEvent::Retry);
    RunSeconds(0.5f);
    // Only the booster arrives; the gold is no booster. The retry has started the board again by
    // now, yet 7 is there once.
    EXPECT_THAT(Game().boosters, ElementsAre(7));
}

TEST_F(GameFlowTest, AManualBannerConditionLeavesTheFlagAlone) {
    SetGameSetting(R"({"showBannerCondition": {"conditionEnum": "Manual"}})");
    Play();
    // Both values are tried, because a check that always wrote the same flag would pass with one
    // of them.
    for (const bool hidden : {true, false}) {
        AdsManager::SetNotShowBanner(hidden);
        Game().CheckShowBannerAds();
        EXPECT_EQ(AdsManager::NotShowBanner(), hidden);
    }
}

TEST_F(GameFlowTest, KeysAreNamedByTheGameOrElseByTheFramework) {
    Boot();
    using BaseGameControllerExtension::GetName;
    // 102 is named by the game. An unknown key gets a fallback that depends on the kind of enum:
    // the bare number, or a text that says it was not found.
    EXPECT_EQ(GetName(BuiltInEnumType::SoundEnum, 102), "Tick");
    EXPECT_EQ(GetName(BuiltInEnumType::SoundEnum, 999), "999");
    EXPECT_EQ(GetName(BuiltInEnumType::LogPlacement, 1), "Shop");
    EXPECT_EQ(GetName(BuiltInEnumType::EventEnum, 2), "Not found EventEnum 2");
    EXPECT_EQ(GetName(BuiltInEnumType::SkillEnum, 4), "not_found_SkillEnum_4");

    // Compares addresses: bindings must get the property itself, as a copy would miss later
    // changes.
    EXPECT_EQ(Game().GetRootViewProperty("gameState"), &Game().gameState);
    EXPECT_EQ(Game().GetRootViewProperty("nothing"), nullptr);
    // The member exists but has another type, which raises, while an unknown name gives null.
    EXPECT_THROW(Game().GetRootViewProperty("BoardBusy"), CastError);
    EXPECT_EQ(Game().GetIntCurrentGameSetting("timeToHintIdle"), 10);
}

TEST_F(GameFlowTest, EnergyRefillsAPointAtATimeAndHasADailyFloor) {
    // One point is due every 10 seconds. The second daily entry lifts property 2 to at least 6,
    // and the entry for 99 before it does not get in the way.
    Configure("Game", R"({"TallyController": {"setting": {"countDownEnergy": {"value": 10, "value2": true}},
                                              "customDailyDataSetting": [{"value": 99}, {"value": 2, "value2": 6}]}})");
    Boot();
    EXPECT_EQ(PlayerData().energy.Value(), 3);
    EXPECT_EQ(DailyData().GetCustomProperty(2).Value(), 6);

    RunSeconds(12);
    EXPECT_EQ(PlayerData().energy.Value(), 4);
    RunSeconds(25);
    // 37 seconds would be enough for three points, but the refill stops at 5.
    EXPECT_EQ(PlayerData().energy.Value(), 5);

    PlayerData().energy.Set(4);
    RunSeconds(8);
    // The countdown starts when the energy drops, not on the old rhythm, so 8 seconds are too few
    // and 12 are enough.
    EXPECT_EQ(PlayerData().energy.Value(), 4);
    RunSeconds(4);
    EXPECT_EQ(PlayerData().energy.Value(), 5);
}

TEST_F(GameFlowTest, AComboLastsWhileMovesComeWithinItsCooldown) {
    Configure("PlayScreen", R"({"PlayScreen": {"dependencies": [":GameUIGeneric"]},
                                "GameUIGeneric": {"comboProgress": ":CooldownProgressScript"},
                                "CooldownProgressScript": {}})");
    Play();
    for (int i = 0; i < 3; ++i) {
        Game().Combo();
        // The gap of 1.5 seconds is within the cooldown. The extra second further down makes 2.5
        // since the last move, which is beyond it.
        RunSeconds(1.5f);
    }
    EXPECT_EQ(BaseFrameworkView::SessionData().combo.Value(), 3);
    RunSeconds(1);
    EXPECT_EQ(BaseFrameworkView::SessionData().combo.Value(), 0);
}

TEST_F(GameFlowTest, ACurrencyThatTheShopDoesNotSellGetsOnlyAToast) {
    Boot();
    std::vector<std::string> toasts;
    SubjectController::MessageBroadcastingEvent().Subscribe(
        [&](const BroadcastMessage& toast) { toasts.push_back(toast.message); });

    Game().HandlerShowNotEnough(Quantity::Spin);
    // Gold is sold in the shop, so this call adds no toast and the list below holds two entries.
    Game().HandlerShowNotEnough(Quantity::Gold);
    Game().HandlerShowNotEnoughMessageOnly(Quantity::Medal);

    EXPECT_THAT(toasts, ElementsAre("Not enough spine", "Not enough Medal"));
}

TEST_F(GameFlowTest, ATradeIsReportedWithItsBoosterAndItsPlacement) {
    Play();
    StartServices();
    const TradeLog spend{.active = true, .placement = 1, .virtualCurrencyName = "gold", .itemType = 2};
    Trade trade(Product(Quantity::Gold, 30), Product(Quantity::Medal, 1), {}, spend);
    trade.SetBoosterLog("hammer");

    Game().CheckLogVirtualCurrency(trade);

    using Journal = Platform::EventJournal;
    EXPECT_EQ(Game().BoosterCount, 1);
    // Placement 1 is written as "shop" and item type 2 as "iap", while 30 is the gold that was
    // spent.
    EXPECT_THAT(Journal::Current().ParametersOf(Journal::Channel::analytics, "spend_virtual_currency"),
                ElementsAre(AllOf(HasSubstr("\"shop\""), HasSubstr("\"iap\""), HasSubstr("30"))));
}

TEST_F(GameFlowTest, LosingTheFocusSavesThePlayer) {
    Open();
    PlayerData().gold.Set(42);
    world->SetForeground(false);
    // Frames have to run for the save to happen. The reboot then reads the player from storage, so
    // a value kept merely in memory would not pass.
    RunFrames(2);
    Reboot();
    EXPECT_EQ(PlayerData().gold.Value(), 42);
}

TEST_F(GameFlowTest, ARestoreAnswersWhatItFoundAndThePackOffersFollowNoAds) {
    AddNode("Dialogs", R"({"name": "Message",
        "components": {"Label": {}, "DialogMessage": {"txtMessage": ".", "btnMessageOk": "Ok"}},
        "children": [{"name": "Ok", "components": {"Button": {}, "ButtonWithText": {"button": "."}}}]})");
    Open();
    const auto message = [] { return Find<Label>("Message")->text; };
    AdsManager::SetNoAds(false);
    // Offer 0 is hidden as soon as ads are removed. Offer 3 does not depend on that, but goes once
    // the session marks it as shown.
    EXPECT_TRUE(Game().IsShopItemValidToShow(0));

    Game().HandlerRestoreNoAds(false);
    EXPECT_EQ(message(), "You haven't purchased anything, Nothing to restore");
    EXPECT_FALSE(AdsManager::NoAds());
    Game().HandlerRestoreNoAds(true);
    EXPECT_TRUE(AdsManager::NoAds());
    EXPECT_EQ(message(), "Congratulations! no more ads displayed");
    // Ads are already off, so a successful restore has nothing left to change and says so.
    Game().HandlerRestoreNoAds(true);
    EXPECT_EQ(message(), "Nothing to restore");

    EXPECT_FALSE(Game().IsShopItemValidToShow(0));
    EXPECT_TRUE(Game().IsShopItemValidToShow(3));
    BaseFrameworkView::SessionData().packShowed.Set(3, 1);
    EXPECT_FALSE(Game().IsShopItemValidToShow(3));
}

TEST_F(GameFlowTest, ASoundVibratesByItsFirstEntryAndAnEventKeyReachesTheSession) {
    // Two entries share sound 5, and the first decides: one vibration of 30. Sound 4 has no entry
    // and stays still.
    SetGameSetting(R"({"soundVibrates": [{"value": 5, "value2": 30}, {"value": 5, "value2": 80}]})");
    Configure("Game", R"({"TallyController": {"eventBinding": {"eventDaySessionKey": [
        {"value": 1, "value2": true}, {"value": 2, "value2": false}]}}})");
    Open();
    PlayerData().isVibrationEnable.Set(1);
    Game().OnPlaySound(4);
    Game().OnPlaySound(5);
    EXPECT_THAT(device.vibrations, ElementsAre(30));

    ReactiveSessionData& session = BaseFrameworkView::SessionData();
    // -1 and 2 lie outside the two-entry list and are ignored. Entry 1 is switched off, so its key
    // 2 stays at 0.
    for (const int eventType : {-1, 1, 2}) Game().OnLoadedEventDay(eventType, 7);
    EXPECT_EQ(session.GetCustomProperty(2).Value(), 0);
    // Entry 0 is switched on and names key 1, which receives the 7.
    Game().OnLoadedEventDay(0, 7);
    EXPECT_EQ(session.GetCustomProperty(1).Value(), 7);
}

TEST_F(FrameworkTest, AGameThatOverridesNothingHasNoTutorialOffersOrCustomScreens) {
    Boot();
    BaseGameController& game = BaseFrameworkView::BaseGameController();
    EXPECT_FALSE(game.InitTut());
    EXPECT_EQ(game.Mode(), "classic");
    EXPECT_EQ(game.PlayModeName(), "classic");
    EXPECT_FALSE(game.GetPopup(0) || game.GetScreen(0) || game.IsOfferOkayToShow(0) || game.CustomNoAds());
    EXPECT_EQ(game.CheckValidTutorialButton(0), ValidEnum::NotValid);

    PlayerData().tutorialStep = 3;
    // The step advances from 3 to 4 even though there is no tutorial to show, so false does not
    // mean that nothing changed.
    EXPECT_FALSE(game.NextTut(1, {}));
    EXPECT_EQ(PlayerData().tutorialStep, 4);
    EXPECT_TRUE(game.IsTutNexted);
    // Also clears the mark left by NextTut and sets the stored step to the one given.
    EXPECT_FALSE(game.ForceInitTut(0));
    EXPECT_EQ(PlayerData().tutorialStep, 0);
    EXPECT_FALSE(game.IsTutNexted);
    game.SkipTutorial(0, 2);
    EXPECT_EQ(PlayerData().tutorialStep, 2);

    game.HandlerBuiltInAction(0);
    EXPECT_THROW(game.HandlerBuiltInAction(2), std::out_of_range);
}

TEST_F(FrameworkTest, TheEmptyControllerPlaysAndWinsWithoutAGame) {
    Boot();
    BaseGameController& game = BaseFrameworkView::BaseGameController();
    game.HandlerButtonPlay(false);
    EXPECT_TRUE(game.IsOnPlaying());

    // -1 matches no tutorial, and stopping it must do no harm.
    game.StopTut(-1);
    game.CheckBoardWin(true);
    RunFrames(3);

    EXPECT_EQ(game.baseGameState(), BaseGameState::Win);
    // There is no win popup to close here, so a pause left behind would have nothing to end it.
    EXPECT_FALSE(BaseView::Pause().Value());
}

}  // namespace
}  // namespace Tally

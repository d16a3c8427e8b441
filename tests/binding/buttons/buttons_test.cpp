#include "binding/buttons/base_button.h"
#include "binding/buttons/open_remote_setting_url_button.h"
#include "binding/probes.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "game/flow/dummy_base_game_controller.h"
#include "platform/local/event_journal.h"
#include "sdk/ads/ads_manager.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

/// Notes what it is asked to do, and does none of it.
class ListeningController : public DummyBaseGameController {
public:
    std::vector<std::string> calls;
    bool condition = true;

    void GameActionEventHandler(GameActionEvent action) override { calls.push_back(EnumName(action)); }
    void ProductGameActionEventHandler(const ProductAction& action) override {
        calls.push_back(fmt::format("product {} x{}", action.index, action.amount));
    }
    void HandlerButton(int key, const PointParameter& /*parameter*/) override {
        calls.push_back(fmt::format("button {}", key));
    }
    void HandlerButtonPlay(bool /*retry*/) override { calls.push_back("play"); }
    void ClearMovesThenRestartGame() override { calls.push_back("restart"); }
    void QuitGameHandler() override { calls.push_back("quit"); }
    bool GetCustomCondition(int /*customGameCondition*/) const override { return condition; }

    ENGINE_TYPE(ListeningController, DummyBaseGameController, ())
};

/// Counts the requests for an interstitial, and refuses them.
class CountingAds : public AdsManager {
public:
    mutable int asked = 0;

    const TypeInfo& GetThisType() const override { return TypeOf<AdsManager>(); }

protected:
    bool CustomValid() const override {
        ++asked;
        return false;
    }

    ENGINE_TYPE(CountingAds, AdsManager, ())
};

ENGINE_REGISTER(ListeningController, CountingAds);

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Texts = std::vector<std::string>;

class ButtonsTest : public ProbeTest {
protected:
    /// Longer than the guard against showing a popup twice.
    static constexpr float kSettle = 1.1f;

    void SetUp() override {
        Configure("Game", R"({"DummyBaseGameController": null, "ListeningController": {}})");
        Configure("Ads", R"({"AdsManager": null, "CountingAds": {}})");
    }

    void AddPopups(std::initializer_list<const char*> classes) {
        for (const char* name : classes) {
            AddNode("Popups", Substitute(R"({"name": "{0}", "components": {"{0}": {}}})", name));
        }
    }

    void Start() {
        Boot();
        StartServices();
        Host().ShowScreen("PlayScreen", false);
        Calls();
    }

    Ref<Button> AddButton(std::string_view components) {
        const Ref<Node> node = Load(Substitute(R"({"name": "Tested", "components": {"Button": {}, {0}}})", components));
        RunFrames();
        return node->GetComponent<Button>();
    }

    static ScreenRoot& Host() { return BaseFrameworkView::ScreenRoot(); }
    static Ref<BasePopup> Top() { return Host().popupManager->GetCurrentPopup(); }
    static std::string TopName() { return Top() ? Top()->GetNode().name : "none"; }
    static Texts Calls() { return std::exchange(Find<ListeningController>()->calls, {}); }

    static Texts Sent(std::string_view event) {
        return Platform::EventJournal::Current().ParametersOf(Platform::EventJournal::Channel::analytics, event);
    }

    static int InterstitialsAsked() { return Find<CountingAds>()->asked; }
};

TEST_F(ButtonsTest, EachKindReachesTheGameController) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("BuiltInButton": {"Enum": "Pause"})", "Pause"},
        {R"("BuiltInButton": {"Enum": "Resume"})", "Resume"},
        {R"("BuiltInButton": {"Enum": "Retry", "value": true})", "Retry"},
        {R"("BuiltInButton": {"Enum": "Retry"})", "ForceRetry"},
        {R"("BuiltInButton": {"Enum": "SkipTut"})", "SkipTutorial"},
        {R"("BuiltInButton": {"Enum": "Play"})", "play"},
        {R"("BuiltInButton": {"Enum": "ClearMoves"})", "restart"},
        {R"("BuiltInButton": {"Enum": "QuitGame"})", "quit"},
        {R"("BuiltInButtonRemoteToggle": {"Enum": "Undo", "functionWhenRemoteOn": "Hint"})", "Hint"},
        {R"("BuiltInButtonRemoteToggle": {"Enum": "Undo", "remoteKey": "unknown"})", "Undo"},
        {R"("GameActionEventButton": {"key": "Revive"})", "Revive"},
        {R"("GameActionButton": {"key": 3, "amount": 2})", "product 3 x2"},
        {R"("GameRootButton": {"key": 7})", "button 7"}};
    SetRemote(R"({"continue_or_quit": true})");
    Start();

    for (const auto& [components, call] : cases) {
        AddButton(components)->Click();
        EXPECT_THAT(Calls(), ElementsAre(call)) << components;
    }
    EXPECT_EQ(Host().CurrentScreen()->GetNode().name, "HomeScreen");
    EXPECT_THAT(Sent("Retry_clicked"), SizeIs(2));
    EXPECT_THAT(Sent("Hint_clicked"), SizeIs(1));
    EXPECT_THAT(Sent("Pause_clicked"), IsEmpty());
}

TEST_F(ButtonsTest, AButtonBelowItsLevelDoesNothingAndADisabledOneOnlyRunsAsAnAction) {
    Start();
    const Ref<Button> gated = AddButton(R"("ActionProbe": {},
        "BuiltInButton": {"Enum": "Undo", "levelTriggerCondition": 5, "actionBefore2": [":ActionProbe"]})");
    PlayerData().currentLevel.Set(4);
    gated->Click();
    EXPECT_EQ(Runs(), 0);
    PlayerData().currentLevel.Set(5);
    gated->Click();
    EXPECT_EQ(Runs(), 1);
    EXPECT_THAT(Calls(), ElementsAre("Undo"));

    const Ref<Button> disabled = AddButton(R"("BuiltInButton": {"Enum": "Hint", "disable": true})");
    disabled->Click();
    EXPECT_THAT(Calls(), IsEmpty());
    disabled->GetComponent<BaseButton>()->StartAction();
    EXPECT_THAT(Calls(), ElementsAre("Hint"));
}

TEST_F(ButtonsTest, AnUnknownFunctionIsReportedAtRegistration) {
    Start();
    AddButton(R"("BuiltInButton": {"Enum": 12})");
    expectedExceptions = 1;
}

TEST_F(ButtonsTest, ADeferredHandlerRunsOnceTheScreenIsCoveredAndUnloaded) {
    AddNode("Ui",
            R"({"name": "Cover", "components": {"CanvasGroup": {}, "RxAnimator": {"fadeIn": {"active": true}}}})");
    Configure("Ui", R"({"ScreenRoot": {"screenTransition": "Cover"}})");
    Start();
    AddButton(R"("BuiltInButton": {"Enum": "NextGame", "handlerAtTransition": true})")->Click();
    EXPECT_THAT(Calls(), IsEmpty());
    RunSeconds(kSettle);
    EXPECT_THAT(Calls(), ElementsAre("NextGame"));
    EXPECT_FALSE(Host().CurrentScreen());
}

TEST_F(ButtonsTest, VisitsOfAScreenAreCountedTogetherTowardsAnInterstitial) {
    AddPopups({"PopupSetting"});
    Start();
    const char* toHome = R"("ButtonChangeScreen": {"key": "ByName", "screenClassName": "HomeScreen",
        "transition": false, "showInters": true, "visitCondition": 2, "setPreShowPopup": "ByEnum", "popupEnum": "Setting"})";
    BaseScreen::IsInitialized() = true;
    AddButton(toHome)->Click();
    EXPECT_EQ(Host().CurrentScreen()->GetNode().name, "HomeScreen");
    EXPECT_EQ(TopName(), "PopupSetting");

    AddButton(toHome)->Click();
    EXPECT_EQ(InterstitialsAsked(), 0);
    AddButton(toHome)->Click();
    EXPECT_EQ(InterstitialsAsked(), 1);

    AddButton(R"("BuiltInButton": {"showInters": true, "exceptLevels": [0]})")->Click();
    EXPECT_EQ(InterstitialsAsked(), 1);
}

TEST_F(ButtonsTest, PopupButtonsShowWhatTheyNameOrComingSoon) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("ShowPopupButton": {"popupEnum": "RateUs"})", "PopupRateUs"},
        {R"("ShowPopupButton": {"popupEnum": "Spin", "showPopupNext": true})", "PopupComingSoon"},
        {R"("ShowPopupButton": {"popupEnum": "Close"})", "PopupRateUs"},
        {R"("ShowPopupButtonByName": {"popupClassName": "PopupSpin"})", "PopupRateUs"},
        {R"("ShowPopupButtonByName": {"popupClassName": "PopupEvent"})", "PopupEvent"},
        {R"("ShowPopupScreenButton": {})", "PopupComingSoon"},
        {R"("ShowPackButton": {})", "PopupComingSoon"},
        {R"("ButtonShowNavigateDialog": {})", "PopupComingSoon"}};
    AddPopups({"PopupRateUs", "PopupComingSoon", "PopupEvent"});
    Start();

    for (const auto& [components, top] : cases) {
        AddButton(components)->Click();
        RunSeconds(kSettle);
        EXPECT_EQ(TopName(), top) << components;
    }
    EXPECT_THAT(Sent("show_rate"), ElementsAre(HasSubstr("\"open\"")));
}

TEST_F(ButtonsTest, AScreenInAPopupIsLeftByClosingThePopup) {
    AddPopups({"PopupScreen"});
    Start();
    const Ref<Button> back = AddButton(R"("ButtonChangeScreenForPopupScreen": {"key": "Home", "transition": false})");
    AddButton(R"("ShowPopupScreenButton": {"screenEnum": "Home"})")->Click();
    EXPECT_TRUE(NodeNamed("HomeScreen")->ActiveInHierarchy());

    back->Click();
    EXPECT_EQ(TopName(), "none");
    EXPECT_TRUE(Host().isPlayScreen);
    back->Click();
    EXPECT_FALSE(Host().isPlayScreen);
    EXPECT_TRUE(NodeNamed("HomeScreen")->ActiveInHierarchy());
}

TEST_F(ButtonsTest, OnlyAWebAddressIsOpenedAndCountsAsLeavingTheApp) {
    SetRemote(R"({"fan_page_url": "file:///etc/passwd", "policy_url": "https://example.org/policy"})");
    Start();
    AddButton(R"("OpenRemoteSettingUrlButton": {"url": "FanPage"})")->Click();
    AddButton(R"("OpenRemoteSettingUrlButton": {"url": "MoreGame"})")->Click();
    EXPECT_FALSE(AdsManager::AppLeaving());

    AddButton(R"("OpenRemoteSettingUrlButton": {"url": "Policy"})")->Click();
    EXPECT_TRUE(AdsManager::AppLeaving());
    EXPECT_FALSE(OpenRemoteSettingUrlButton::RateClicked());
    AddButton(R"("OpenRemoteSettingUrlButton": {"url": "RateUs", "storeLink": "https://example.org/{0}"})")->Click();
    EXPECT_TRUE(OpenRemoteSettingUrlButton::RateClicked());
    EXPECT_THAT(device.openedLinks, ElementsAre("https://example.org/policy", "https://example.org/org.example.test"));
}

TEST_F(ButtonsTest, ASettingsSwitchShowsAndFlipsItsValue) {
    Start();
    PlayerData().isMusicEnable.Set(5);
    Load(R"({"name": "Music", "children": [{"name": "On"}, {"name": "Off"}],
             "components": {"Button": {}, "PlayerDataToggleButton": {"on": ["On"], "off": ["Off"]}}})");
    EXPECT_TRUE(Shown("On") && !Shown("Off"));
    Find<Button>("Music")->Click();
    EXPECT_EQ(PlayerData().isMusicEnable.Value(), 0);
    EXPECT_TRUE(!Shown("On") && Shown("Off"));
}

TEST_F(ButtonsTest, AnExchangeSpendsReturnsItsProductAndObeysItsCondition) {
    Start();
    PlayerData().gold.Set(3);
    PlayerData().gem.Set(0);
    int exchanges = 0;
    SubjectController::OnExchanged().Subscribe([&] { ++exchanges; });
    const Ref<Button> exchange = AddButton(R"("IndexProbe": {}, "ToggleProbe": {},
        "IndexPropertySourceRetriever": {"dataEnum": "Gold"}, "GameRootButton": {"key": 9, "disable": true},
        "IntegerPropertyExchangeButton": {"source": ".", "button": ".", "spend": 2, "showPopupButton": ".",
            "return": {"quantity": "Diamond", "amount": 10}, "bindings": ["."], "customCondition": 1,
            "customConditionBinding": ["."]})");

    Find<ListeningController>()->condition = false;
    SubjectController::NotifyCustomGameCondition().Publish(true);
    exchange->Click();
    EXPECT_THAT(Toggled(), ElementsAre(true, false));
    EXPECT_EQ(exchanges, 0);

    Find<ListeningController>()->condition = true;
    exchange->Click();
    EXPECT_THAT(Calls(), IsEmpty());
    exchange->Click();
    EXPECT_THAT(Calls(), ElementsAre("button 9"));
    EXPECT_THAT(Pushed(), ElementsAre(3, 1));
    EXPECT_EQ(PlayerData().gem.Value(), 10);
    EXPECT_EQ(exchanges, 1);
}

TEST_F(ButtonsTest, TheSecondSourceOfAnExchangeOnlyChangesItsLook) {
    Start();
    PlayerData().gold.Set(5);
    PlayerData().gem.Set(0);
    AddButton(R"("ToggleProbe": {},
        "IndexPropertySourceRetriever": {"dataEnum": "Gold"}, "IndexPropertySourceRetriever#2": {"dataEnum": "Gem"},
        "IntegerPropertyExchangeButton": {"source": ".", "otherToggleSource": ":IndexPropertySourceRetriever#2",
            "button": ".", "return": {"quantity": "Diamond", "amount": 1}, "toggles": ["."]})")
        ->Click();
    EXPECT_EQ(PlayerData().gold.Value(), 4);
    EXPECT_THAT(Toggled(), ElementsAre(false, false, false, true));
}

TEST_F(ButtonsTest, TabsFollowASessionSlotBothWays) {
    Start();
    Load(R"({"name": "Tabs", "components": {
        "IndexPropertySourceRetriever": {"dataEnum": "CustomSessionDataProperty"},
        "TabController": {"source": ".", "tabs": ["First", "Second"]}}, "children": [
        {"name": "First", "components": {"Button": {}, "ToggleProbe": {},
            "IndexPropertyChangeScript": {"value": 0, "btn": ".", "toggles": ["."]}}},
        {"name": "Second", "components": {"Button": {}, "ToggleProbe": {},
            "IndexPropertyChangeScript": {"value": 1, "btn": ".", "toggles": ["."]}}}]})");
    Reactive<int>& slot = ShortHand::GetSessionDataCustomProperty(0);
    Find<Button>("Second")->Click();
    EXPECT_EQ(slot.Value(), 1);
    slot.Set(0);
    EXPECT_THAT(Toggled("First"), ElementsAre(true, false, true));
    EXPECT_THAT(Toggled("Second"), ElementsAre(false, true, false));
}

TEST_F(ButtonsTest, DisabledTabsShareNothing) {
    Start();
    Load(R"({"name": "Tabs", "components": {"IndexPropertySourceRetriever": {"dataEnum": "CustomSessionDataProperty"},
        "TabController": {"disable": true, "source": ".", "tabs": ["First"]}}, "children": [
        {"name": "First", "components": {"ToggleProbe": {}, "IndexPropertyChangeScript": {"value": 0, "toggles": ["."]}}}]})");
    ShortHand::GetSessionDataCustomProperty(0).Set(1);
    ShortHand::GetSessionDataCustomProperty(0).Set(0);
    EXPECT_THAT(Toggled("First"), IsEmpty());
}

TEST_F(ButtonsTest, AnAddOnReportsTheClickBesideTheButtonsOwnSound) {
    Configure("Audio", R"({"AudioSource": {},
        "AudioManager": {"oneShotAudioSourceSound": ".", "soundDictionary": [[1, "coin"]]}})");
    Start();
    AddButton(R"("GameRootButton": {}, "ButtonClickSoundScript": {}, "ButtonLogEvent#2": {},
        "ButtonLogEvent": {"eventName": "tapped", "paramName": "where", "paramValue": "here"})")
        ->Click();
    EXPECT_THAT(Sent("tapped"), ElementsAre(HasSubstr("here")));
    EXPECT_EQ(TimesPlayed("coin"), 2);
}

TEST_F(ButtonsTest, NextAsksForARatingOnceAndOffersNoAdsAtListedLevels) {
    AddPopups({"PopupRateUs", "PopupNoAds"});
    SetRemoteDefault("game_play_level_pass_to_rate", "3");
    Start();
    const Ref<Button> next = AddButton(R"("CustomNextGameButton": {"popupNoAds": true, "showInters": true})");
    const auto promptAt = [&](int level) {
        const int asked = InterstitialsAsked();
        PlayerData().currentLevel.Set(level);
        next->Click();
        const std::string prompt = TopName();
        EXPECT_EQ(InterstitialsAsked() - asked, Top() ? 0 : 1) << level;
        if (Top()) {
            EXPECT_THAT(Calls(), IsEmpty()) << level;
            Top()->HandlerCloseClick();
        }
        RunSeconds(kSettle);
        EXPECT_THAT(Calls(), ElementsAre("NextGame")) << level;
        return prompt;
    };

    EXPECT_EQ(promptAt(3), "PopupRateUs");
    EXPECT_EQ(promptAt(3), "none");
    EXPECT_EQ(promptAt(30), "PopupNoAds");
    EXPECT_EQ(promptAt(44), "none");
    EXPECT_EQ(promptAt(45), "PopupNoAds");
    AdsManager::SetNoAds(true);
    EXPECT_EQ(promptAt(30), "none");
}

TEST_F(ButtonsTest, AMissingPromptNeitherPausesNorBarsTheWayOn) {
    SetRemoteDefault("game_play_level_pass_to_rate", "1");
    Start();
    PlayerData().currentLevel.Set(1);
    PlayerData().levelPlayTimes.Set(1, 1);
    AddButton(R"("CustomNextGameButton": {"popupNoAds": true})")->Click();
    AddButton(R"("CustomGameActionRateUsButton": {"action": "Retry"})")->Click();
    EXPECT_THAT(Calls(), ElementsAre("NextGame", "Retry"));
    EXPECT_FALSE(BaseView::Pause().Value());
}

TEST_F(ButtonsTest, ARatingIsAskedForOnlyAfterTheFirstTryAtALevel) {
    AddPopups({"PopupRateUs"});
    Start();
    const Ref<Button> leave =
        AddButton(R"("GameActionEventByRemoteScript": {}, "CustomGameActionRateUsButton": {"overrideAction": "."})");
    PlayerData().currentLevel.Set(5);
    PlayerData().levelPlayTimes.Set(5, 2);
    leave->Click();
    EXPECT_THAT(Calls(), ElementsAre("Quit"));

    PlayerData().levelPlayTimes.Set(5, 1);
    leave->Click();
    EXPECT_THAT(Calls(), IsEmpty());
    Top()->HandlerCloseClick();
    EXPECT_THAT(Calls(), ElementsAre("Quit"));
    EXPECT_EQ(TopName(), "PopupRateUs");

    OpenRemoteSettingUrlButton::SetRateClicked(true);
    leave->Click();
    EXPECT_THAT(Calls(), ElementsAre("Quit"));
}

}  // namespace
}  // namespace Orvik

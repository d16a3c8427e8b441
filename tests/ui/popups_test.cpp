/*
 * Drives the popup manager through three popups on a booted shell and checks layers, time scale,
 * music and the order of notifications. The fixture appends show and close notifications to one
 * events list, so a test can compare whole sequences. Closing and opening are animated, so tests
 * advance the clock between a call and its check; stopping a few frames after a close catches the
 * popup while it is still leaving. The last test mixes calls at random and checks what must hold
 * at rest.
 */
#include "core/audio/audio_manager.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "shell_test.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class PopupsTest : public ShellTest {
protected:
    void SetUp() override {
        Configure("Audio", R"({"AudioSource": {},
            "AudioManager": {"audioSourceMusic": ".", "music": 7, "musicDictionary": [[7, "music"]]}})");
        Boot();
        red = Popup("Red");
        green = Popup("Green");
        blue = Popup("Blue");
        Record(SubjectController::OnPopupShowed(), "showed");
        Record(SubjectController::OnPopupClosed(), "closed");
    }

    void ShowAndSettle(const Ref<BasePopup>& popup, int level = 0, WhenPopupClose rule = WhenPopupClose::Close) {
        Popups().ShowPopup(popup, level, rule);
        RunSeconds(kSettle);
    }

    static bool IsIn(const Ref<BasePopup>& popup) { return popup->GetComponent<SlowAnimator>()->isIn; }

    Ref<BasePopup> red, green, blue;
};

TEST_F(PopupsTest, TheyStackSwapAndCloseWhileTimeStandsStill) {
    red->stopTime.value = true;
    ShowAndSettle(red);
    EXPECT_EQ(Time::Scale(), 0);
    Popups().ShowPopupNext<GreenPopup>();
    RunSeconds(kSettle);
    EXPECT_EQ(green->Level(), 1);

    Popups().ShowPopupNext(blue);
    EXPECT_EQ(Popups().GetCurrentPopup(), blue);
    // One and a half animation lengths is past the end of Green's exit and before the end of
    // Blue's entry on the same layer.
    RunSeconds(SlowAnimator::kSeconds * 1.5f);
    EXPECT_FALSE(IsVisible("Green"));
    EXPECT_FALSE(IsIn(blue)) << "it comes in only after the other has gone";
    EXPECT_TRUE(IsOn("Layer1"));
    RunSeconds(kSettle);
    EXPECT_TRUE(IsIn(blue));

    Tap("CloseBlue");
    RunSeconds(kSettle);
    EXPECT_FALSE(IsOn("Layer1"));
    EXPECT_TRUE(IsOn("Layer0"));
    EXPECT_EQ(Time::Scale(), 0);

    Tap("CloseRed");
    RunSeconds(kSettle);
    EXPECT_FALSE(Popups().AnyPopupShow());
    EXPECT_EQ(Time::Scale(), 1);
    // Blue is announced as soon as it is requested, Green's close when its exit is done, hence
    // this order.
    EXPECT_THAT(events,
                ElementsAre("showed Red", "showed Green", "showed Blue", "closed Green", "closed Blue", "closed Red"));
}

TEST_F(PopupsTest, AClassIsRefusedForASecondAndThenShownAgainWithoutMoving) {
    red->closeInstant = true;
    red->Show();
    red->Close();
    // 0.8 seconds after the first show, the request by class is turned down: it logs the duplicate
    // and still returns the popup, so a returned reference doesn't mean that it is showing. By 1.1
    // seconds the show goes through.
    RunSeconds(0.8f);
    EXPECT_EQ(Popups().ShowPopup<RedPopup>(), red.As<RedPopup>());
    EXPECT_FALSE(red->IsShowing());
    EXPECT_EQ(Log::CountOf("Duplicate invoke"), 1);

    RunSeconds(0.3f);
    ShowAndSettle(red);
    ShowAndSettle(red);
    EXPECT_THAT(events, ElementsAre("showed Red", "closed Red", "showed Red", "showed Red"));
}

TEST_F(PopupsTest, AClosingPopupTakesNoTapsAndASecondCloseJoinsTheFirst) {
    ShowAndSettle(red);
    int ended = 0;
    // Ten for the close action and one for each callback: 12 means the action ran once and both
    // callbacks ran, although the second close came while the first was under way.
    red->SetActionWhenClose([&] { ended += 10; });
    red->Close([&] { ++ended; });
    EXPECT_FALSE(CanTap("CloseRed"));
    RunFrames(5);
    red->Close([&] { ++ended; });
    RunSeconds(kSettle);
    EXPECT_EQ(ended, 12);
    EXPECT_THAT(events, ElementsAre("showed Red", "closed Red"));

    ShowAndSettle(red);
    EXPECT_TRUE(CanTap("CloseRed"));
}

TEST_F(PopupsTest, ALateCloseLeavesTheLayersNewPopupAlone) {
    red->stopTime.value = green->stopTime.value = true;
    ShowAndSettle(red);
    red->Close();
    RunFrames(5);
    // Green takes layer 0 while Red is still leaving. When Red's exit ends it must not switch off
    // the layer or restart time, since both now belong to Green.
    ShowAndSettle(green);
    EXPECT_EQ(Popups().GetCurrentPopup(), green);
    EXPECT_TRUE(IsOn("Layer0"));
    EXPECT_EQ(Time::Scale(), 0);

    green->Close();
    RunFrames(5);
    ShowAndSettle(green);
    EXPECT_TRUE(green->IsShowing() && IsVisible("Green") && IsIn(green));
}

TEST_F(PopupsTest, APopupShownOnAnotherLayerLeavesItsOldOne) {
    red->stopTime.value = true;
    ShowAndSettle(red);
    // Level 99 is clamped to the top layer, 2. Red still has stopTime set, yet time runs again
    // because it no longer sits on layer 0.
    ShowAndSettle(red, 99);
    EXPECT_EQ(red->Level(), 2);
    EXPECT_FALSE(Popups().levels[0].CurrentPopup);
    EXPECT_FALSE(IsOn("Layer0"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupsTest, TheReplacedPopupComesBackByTheCloseRule) {
    for (const bool byButton : {true, false}) {
        ShowAndSettle(red);
        ShowAndSettle(green, 0, WhenPopupClose::OpenLastPopup);
        byButton ? Tap("CloseGreen") : green->Close();
        // Twice the settling time, as Green has to leave before Red comes back in.
        RunSeconds(2 * kSettle);
        EXPECT_EQ(Popups().GetCurrentPopup(), red);
        EXPECT_TRUE(IsOn("Layer0") && IsIn(red) && !IsVisible("Green"));
    }
}

TEST_F(PopupsTest, MusicRestsExactlyWhileAPopupAsksForThat) {
    const auto plays = [] { return BaseView::AudioManager().audioSourceMusic->IsPlaying(); };
    PlayerData().isMusicEnable.Set(1);
    red->pauseMusic = green->pauseMusic = true;
    ShowAndSettle(red);
    ShowAndSettle(green);
    EXPECT_FALSE(plays());
    Popups().CloseAllPopUpInstant();
    EXPECT_TRUE(plays());
}

TEST_F(PopupsTest, MusicComesBackWithTheLastPopupThatRestsItAndOnlyWhenItIsOn) {
    const auto plays = [] { return BaseView::AudioManager().audioSourceMusic->IsPlaying(); };
    PlayerData().isMusicEnable.Set(1);
    red->pauseMusic = green->pauseMusic = true;
    ShowAndSettle(red);
    ShowAndSettle(green, 1);
    green->Close();
    RunSeconds(kSettle);
    EXPECT_FALSE(plays());

    // With the setting off, the last popup's close must not start the music; turning the setting
    // on later does, as no popup holds it back any more.
    PlayerData().isMusicEnable.Set(0);
    red->Close();
    RunSeconds(kSettle);
    EXPECT_FALSE(plays());
    PlayerData().isMusicEnable.Set(1);
    EXPECT_TRUE(plays());
}

TEST_F(PopupsTest, UnknownPopupsShowNothing) {
    EXPECT_FALSE(Popups().ShowPopup("PopupNobodyMade"));
    EXPECT_FALSE(Popups().ShowPopup(static_cast<int>(InScreenPopupEnum::Pause)));
    EXPECT_THROW(Popups().GetPopup(29), std::out_of_range);
    EXPECT_THROW(Popups().GetPopup(-2), std::out_of_range);
    EXPECT_FALSE(Popups().AnyPopupShow());
}

TEST_F(PopupsTest, NoStormOfShowsAndClosesLeavesABlockerWithoutAPopup) {
    const std::array popups{red, green, blue};
    red->stopTime.value = blue->stopTime.value = true;
    blue->closeInstant = true;
    int waiting = 0;

    const auto act = [&] {
        const Ref<BasePopup>& popup = popups[Random::Range(0, 3)];
        // Cases 0 to 5 get one draw in twelve each and showing gets the other half, so layers keep
        // filling up.
        switch (Random::Range(0, 12)) {
            case 0: return popup->Close();
            // Counts callbacks still owed; a close cut short by a later show must call back too.
            case 1: return ++waiting, popup->Close([&] { --waiting; });
            case 2: return popup->HandlerCloseClick();
            case 3: return Popups().CloseCurrentInstant();
            case 4: return Popups().CloseAllPopupAsObservable().Subscribe().Dispose();
            case 5: return void(Host().Show<HomeScreen>(false));
            default: Popups().ShowPopup(popup, Random::Range(0, 3), static_cast<WhenPopupClose>(Random::Range(0, 3)));
        }
    };
    bool raging = true;
    const auto sometimesAct = [&] {
        // Acting from inside a notification nests calls within a show or close that is still
        // running.
        if (raging && Random::Range(0, 4) == 0) act();
    };
    SubjectController::OnPopupClosed().Subscribe(sometimesAct);
    SubjectController::OnPopupShowed().Subscribe(sometimesAct);
    SubjectController::PopupChanged().Subscribe(sometimesAct);

    for (int storm = 0; storm < 150; ++storm) {
        raging = true;
        for (int i = Random::Range(1, 9); i > 0; --i) {
            act();
            RunFrames(Random::Range(0, 20));
        }
        // Must be off before settling, or exits that finish meanwhile would start new actions and
        // the state might not come to rest.
        raging = false;
        RunSeconds(kSettle);

        SCOPED_TRACE(storm);
        for (const PopupManagerLevel& layer : Popups().levels) {
            ASSERT_EQ(layer.toggles[0]->CurrentValue(), static_cast<bool>(layer.CurrentPopup));
            ASSERT_EQ(layer.container->ChildCount(), layer.CurrentPopup ? 1 : 0);
        }
        for (const Ref<BasePopup>& popup : popups) {
            ASSERT_EQ(popup->GetNode().ActiveSelf(), popup->IsShowing());
            ASSERT_EQ(Popups().levels[popup->Level()].CurrentPopup == popup, popup->IsShowing());
            ASSERT_FALSE(popup->IsClosing());
        }
        const Ref<BasePopup> lowest = Popups().levels[0].CurrentPopup;
        // Time may be stopped just by the popup on the lowest layer; Blue on layer 2, for example,
        // leaves the scale at 1.
        ASSERT_TRUE(Time::Scale() == 1 || (lowest && lowest->stopTime.value));
        ASSERT_EQ(Popups().AnyPopupShow(), Popups().IsAnyPopupShowDirty());
        ASSERT_EQ(waiting, 0);
    }
}

}  // namespace
}  // namespace Orvik

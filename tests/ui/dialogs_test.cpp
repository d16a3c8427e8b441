/*
 * Tests the dialogs, the slot they share and the toasts on a small shell described in JSON. The
 * dialog controller holds one current dialog, and showing another replaces it unless an override
 * is set. The tests open and close dialogs by calls and taps, then compare the recorded closings
 * in `events`, what is visible, the time scale and what the controller reports. `RunSeconds` still
 * advances while a dialog holds the time scale at 0, so closings can finish.
 */
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/graphics/label.h"
#include "shell_test.h"
#include "ui/dialogs/dialog_mini_pop.h"
#include "ui/dialogs/small_dialogs.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class DialogsTest : public ShellTest {
protected:
    // Nodes, database and configuration are in place before `Boot`. The hint can be resolved only
    // afterwards, and recording starts last, so that `events` holds nothing from the start-up.
    void SetUp() override {
        Configure("Dialogs", R"({"PlainToggle": {}, "DialogController": {"blockUi": ["."]}})");
        AddNode("Dialogs", R"([
            {"name": "Message",
             "components": {"Label": {}, "DialogMessage": {"txtMessage": ".", "btnMessageOk": "Ok"}},
             "children": [{"name": "Ok", "size": [200, 200],
                           "components": {"Image": {}, "Button": {}, "ButtonWithText": {"button": "."}}}]},
            {"name": "Hint",
             "components": {"SlowAnimator": {},
                            "DialogNavigate": {"anims": ["."], "stopTimeWhenShow": true, "bindings": ["Topic"]}},
             "children": [
                {"name": "Topic",
                 "components": {"Label": {}, "IndexBindingTextChange": {"textMesh": ".", "displayFormat": "Topic {0}"}}},
                {"name": "Shut", "size": [200, 200],
                 "components": {"Image": {}, "Button": {}, "CloseDialogButton": {}}}]},
            {"name": "Mini", "components": {"DialogMiniPop": {"items": ["Best"]}},
             "children": [{"name": "Best", "components": {"DialogMiniPopItem": {}}}]},
            {"name": "Gift", "components": {"DialogReward": {"takeButton": "Take"}},
             "children": [{"name": "Take", "size": [200, 200], "components": {"Image": {}, "Button": {}}}]},
            {"name": "Preview", "components": {"Label": {}, "DialogQuantityPreview": {"txtDescription": "."}}}])");
        SetDatabase("GraphicAssetDatabase", R"({"rewardGameAssets": [
            {"quantity": "Diamond", "defaultDescription": "Shiny", "minusOneDescription": "A surprise"}]})");
        AddNode("Ui", R"({"name": "Toasts", "components": {"PopMessageParent": {"popMessages": ["Toast"]}},
            "children": [{"name": "Toast", "components": {"Label": {}, "PopMessage": {"text": "."}}}]})");
        Configure("Ui", R"({"ScreenRoot": {"popMessageParent": "Toasts"}})");
        Boot();
        RunSeconds(0.5f);
        hint = Dialogs().Resolve<DialogNavigate>();
        Record(SubjectController::OnDialogClosed(), "closed");
    }

    // The dialog that stops time while it shows, which makes the time scale a sign of whether it
    // was closed properly.
    Ref<BaseDialog> hint;
};

TEST_F(DialogsTest, OneReplacesAnotherAndInputReturnsShortlyAfterTheLast) {
    hint->Show();
    Dialogs().ShowMessage("Hello");
    // The replaced dialog is remembered as the last one, while the node that blocks input stays on
    // for its successor.
    EXPECT_EQ(Dialogs().LastDialog(), hint);
    EXPECT_TRUE(IsOn("Dialogs") && !IsVisible("Hint"));
    RunSeconds(0.5f);

    Tap("Ok");
    EXPECT_THAT(events, ElementsAre("closed Hint", "closed Message"));
    // The blocking node goes off at once, but the controller stays busy for a moment, at most the
    // quarter second waited below.
    EXPECT_TRUE(Dialogs().IsBusy() && !IsOn("Dialogs"));
    RunSeconds(0.25f);
    EXPECT_FALSE(Dialogs().IsBusy());
}

TEST_F(DialogsTest, ANavigationHintShowsItsTopicAndItsCloseButtonShutsIt) {
    // The number goes through the binding's format, so 3 becomes "Topic 3".
    Dialogs().Resolve<DialogNavigate>()->ShowNavigate(3);
    RunSeconds(0.5f);
    EXPECT_EQ(Find<Label>("Topic")->text, "Topic 3");
    EXPECT_EQ(Time::Scale(), 0);

    Tap("Shut");
    RunSeconds(0.5f);
    EXPECT_THAT(events, ElementsAre("closed Hint"));
    EXPECT_FALSE(IsVisible("Hint"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogsTest, ASecondMessageTakesOverTheOpenBoxAndAnAnswerMayOpenAThird) {
    // This callback must never run: the second message replaces both the text and the answer.
    Dialogs().ShowMessage("One", [] { ADD_FAILURE(); });
    Dialogs().ShowMessage("Two", [] { Dialogs().ShowMessage("Three"); });
    Tap("Ok");
    EXPECT_EQ(Find<Label>("Message")->text, "Three");
    EXPECT_TRUE(CanTap("Ok") && Dialogs().AnyDialogShow());
    // Taking over the open box counts as no closing, so only the answered message is recorded,
    // although a third one is open by now.
    EXPECT_THAT(events, ElementsAre("closed Message"));
}

TEST_F(DialogsTest, AnOverrideLeavesTheSlotAlone) {
    Dialogs().ShowMessage("Below");
    // The hint now opens over the message without taking its slot, so closing it leaves the
    // message current and the input blocked.
    Dialogs().SetShowOverride(true);
    hint->Show();
    hint->Close();
    EXPECT_TRUE(IsVisible("Message") && IsOn("Dialogs") && Dialogs().CurrentDialog());
}

TEST_F(DialogsTest, EveryWayOfClosingLetsTimeRunAgain) {
    // The hint can be closed itself, along with all dialogs, as the current one, or by a message
    // that takes its place.
    const std::vector<Action> ways{
        [this] { hint->Close(); },
        [] { Dialogs().CloseAll(); },
        [] { Dialogs().CloseCurrentAsObservable(true).Subscribe(); },
        [] { Dialogs().ShowMessage("Instead"); },
    };
    for (const bool asOverride : {false, true}) {
        for (const Action& close : ways) {
            // Each of the eight rounds starts with a message, so that in override mode there is
            // something under the hint. The mode is set after it and before the hint, because it
            // applies to what is shown next.
            Dialogs().ShowMessage("Below");
            Dialogs().SetShowOverride(asOverride);
            hint->Show();
            EXPECT_EQ(Time::Scale(), 0);
            close();
            RunSeconds(0.5f);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(IsVisible("Hint"));
        }
    }
}

TEST_F(DialogsTest, AStaleCloseDoesNotEmptyAnotherDialogsSlot) {
    const Ref<DialogMiniPop> mini = Dialogs().Resolve<DialogMiniPop>();
    mini->ShowMiniPop(0);
    // The mini popup closes by itself within this time, which the second part relies on.
    RunSeconds(kSettle);
    EXPECT_FALSE(Dialogs().AnyDialogShow());

    mini->ShowMiniPop(0);
    hint->Show();
    // Three closings may still arrive late: the mini popup's own, this one and the hint's below.
    // The two seconds let them all run out, and none may take the slot from the message shown in
    // between.
    Dialogs().CloseCurrentAsObservable(true).Subscribe();
    Dialogs().ShowMessage("Stays");
    hint->Close();
    RunSeconds(2);
    EXPECT_TRUE(IsVisible("Message") && IsOn("Dialogs") && Dialogs().CurrentDialog());
}

TEST_F(DialogsTest, OnlyAPopupAndADialogTogetherCountAsBothShowing) {
    EXPECT_FALSE(Host().AnyPopupOrDialogShow());
    Popup("Red")->Show();
    // A popup alone gives false, and so does the hint alone once the popup is closed.
    EXPECT_FALSE(Host().AnyPopupOrDialogShow());
    hint->Show();
    EXPECT_TRUE(Host().AnyPopupOrDialogShow());
    Popups().CloseCurrentInstant();
    EXPECT_FALSE(Host().AnyPopupOrDialogShow());
}

TEST_F(DialogsTest, ARewardDialogGivesItsProductOnceAndAPreviewDescribesItsKind) {
    const Ref<DialogReward> gift = Dialogs().Resolve<DialogReward>();
    gift->Show(Product(Quantity::Gold, 5));
    Tap("Take");
    EXPECT_EQ(PlayerData().gold.Value(), 5);
    EXPECT_FALSE(Dialogs().CurrentDialog());
    // Brings the same dialog back without a new product, so the second tap on Take must leave the
    // gold at 5.
    Dialogs().ReopenLastDialog();
    Tap("Take");
    EXPECT_EQ(PlayerData().gold.Value(), 5) << "a reopened dialog has nothing left to give";

    const Ref<DialogQuantityPreview> preview = Dialogs().Resolve<DialogQuantityPreview>();
    // Index -1 selects `minusOneDescription` and index 0 the default one, as set in the asset
    // database above.
    for (const auto& [index, description] : {std::pair(-1, "A surprise"), std::pair(0, "Shiny")}) {
        preview->Show(Product(Quantity::Diamond, 1, index));
        EXPECT_EQ(Find<Label>("Preview")->text, description);
        EXPECT_EQ(Dialogs().CurrentDialog(), preview);
    }
}

TEST_F(DialogsTest, AToastStaysForTwoSecondsAfterItsLatestShow) {
    const auto& toasts = SubjectController::MessageBroadcastingEvent();
    // The shell has a single toast, at index 0, so a message for index 5 finds no place and shows
    // nothing.
    toasts.Publish({5, "Nowhere"});
    EXPECT_FALSE(IsVisible("Toasts"));

    toasts.Publish({0, "First"});
    RunSeconds(1.5f);
    toasts.Publish({0, "Second"});
    RunSeconds(1.5f);
    // Three seconds after the first message but only 1.5 after the second, which started the two
    // seconds again. The next check comes 2.1 seconds after the second, when the parent node is
    // hidden too.
    EXPECT_TRUE(IsVisible("Toast"));
    RunSeconds(0.6f);
    EXPECT_FALSE(IsVisible("Toasts"));
}

}  // namespace
}  // namespace Orvik

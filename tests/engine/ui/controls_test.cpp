/*
 * Works the scroll view, input field, toggle and dropdown as a player would, with pointer, wheel
 * and keys, and checks what they show and report. Each test builds its controls from JSON with
 * Show, finds them by type or name, and then feeds input at points measured from the centre of the
 * screen. Listeners subscribed in the fixtures record changes and finished edits, so the tests can
 * check how often something is reported as well as the result.
 */
#include "ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        // The content is 2200 high in a view of 200, which leaves 2000 to scroll. First fills the
        // view exactly at the start, and Second lies wholly below it, hidden by the mask.
        Show(R"({"size": [200, 200],
                 "components": {"Image": {}, "Mask": {}, "ScrollView": {"content": "Content", "horizontal": false}},
                 "children": [{"name": "Content", "anchor": "top", "pivot": [0.5, 1], "size": [200, 2200], "children": [
                     {"name": "First", "anchor": "top", "position": [0, -100], "size": [200, 200],
                      "components": {"Image": {}, "Button": {}}},
                     {"name": "Second", "anchor": "top", "position": [0, -300], "size": [200, 200],
                      "components": {"Image": {}, "Button": {}}}]}]})");
        view = Find<ScrollView>();
        view->ValueChanged.Subscribe([this] { ++changes; });
    }

    // Grows as the content moves up: 0 shows its top and 2000 its bottom.
    float Offset() const { return view->content->AnchoredPosition().y; }

    // Leaves the pointer down, so a test can look at the offset before it calls Up. The way is
    // split into five moves: 80 goes through 16, 32, 48 and 64.
    void Pull(float distance) {
        Down({0, 0});
        for (float step = 1; step <= 5; ++step) MoveTo({0, distance * step / 5});
    }

    Ref<ScrollView> view;
    int changes = 0;
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAChildAndGlidesOnInRealTimeUntilItRests) {
    Time::SetScale(0);
    int clicks = 0;
    Find<Button>("First")->Clicked.Subscribe([&] { ++clicks; });
    // Four units are too few for a drag, so the button keeps its press and the content does not
    // move.
    Pull(4);
    Up({0, 4});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(PressableNames(), ElementsAre("First"));

    Pull(80);
    EXPECT_NEAR(Offset(), 80, 0.01f);
    Up({0, 80});
    RunSeconds(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Offset(), 250);
    // The glide has had four seconds to die out; a view that still crept would raise ValueChanged
    // in the next frames.
    changes = 0;
    RunFrames(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollViewTest, APullBeyondTheEndGivesAndSpringsBackUnlessClamped) {
    Pull(-90);
    // The content follows, but by less than the 90 that were pulled.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    Up({0, -90});
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 0, 0.06f);
    EXPECT_EQ(view->velocity, Vec2(0));

    view->movementType = ScrollMovement::Clamped;
    Pull(-90);
    EXPECT_NEAR(Offset(), 0, 0.06f);
}

TEST_F(ScrollViewTest, TheWheelAndTheNormalisedPositionMoveIt) {
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
    // The normalised position is 1 at the top, so 0.25 means three quarters of the 2000 have been
    // scrolled, which is 1500.
    view->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Offset(), 1500);
    Input::FeedWheel({0, -100});
    MoveTo({0, 0});
    // Only 500 were left, and the wheel stops at the end of the content.
    EXPECT_FLOAT_EQ(Offset(), 2000);
    EXPECT_EQ(changes, 1);
}

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Show(R"({"size": [300, 80],
                 "components": {"Image": {}, "InputField": {"label": "Text", "placeholder": "Hint", "characterLimit": 5}},
                 "children": [{"name": "Text", "anchor": "stretch", "components": {"Label": {}}}, {"name": "Hint"}]})");
        field = Find<InputField>();
        field->EditEnded.Subscribe([this](const std::string& text) { ended.push_back(text); });
    }

    Ref<InputField> field;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretWhileItHasTheKeyboard) {
    Type("lost");
    Click({0, 0});
    EXPECT_TRUE(Input::WantsText());
    // The limit counts characters, not bytes: of these eight the first five stay, though é and €
    // take several bytes in UTF-8.
    Type("aé€bcdef");
    // Two steps left put the caret behind €, which Backspace removes. After Home the second
    // Backspace finds nothing to remove, and Delete takes the a, leaving ébc.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) {
        Input::FeedKey(key);
    }
    Type("X");
    EXPECT_EQ(Find<Label>()->text, "Xébc");
    EXPECT_FALSE(NodeNamed("Hint")->ActiveSelf());

    Click({0, 300});
    Type("lost");
    EXPECT_THAT(ended, ElementsAre("Xébc"));
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(InputFieldTest, ValidationAndListenersMayRewriteTheText) {
    // Returning a zero character drops the typed one.
    field->onValidateInput = [](const std::string&, int, char32_t added) { return added == U'!' ? U'\0' : added; };
    // The listener calls SetText while the field is still reporting its change, so the field must
    // bear being rewritten from inside its own event.
    field->ValueChanged.Subscribe([&](const std::string& text) { field->SetText(ReplaceAll(text, "#", "")); });
    field->Focus();
    Type("a!#");
    Type("b");
    EXPECT_EQ(field->Text(), "ab");

    field->contentType = InputContent::Integer;
    // An integer may have a minus only at the front, so the x and the second minus are dropped.
    field->SetText("-1x-2");
    field->GetNode().SetActive(false);
    EXPECT_THAT(ended, ElementsAre("-12"));
}

TEST_F(UiTest, OneToggleOfAGroupStaysOn) {
    Show(R"({"components": {"ToggleGroup": {}}, "children": [
             {"name": "A", "size": [50, 50], "components": {"Image": {}, "Toggle": {"group": "..", "isOn": true}}},
             {"name": "B", "size": [50, 50], "position": [100, 0], "children": [{"name": "Tick"}],
              "components": {"Image": {}, "Toggle": {"group": "..", "checkmark": "Tick"}}}]})");
    EXPECT_FALSE(NodeNamed("Tick")->ActiveSelf());
    Tap("B");
    // The second tap would switch B off if it stood alone; the group keeps it on.
    Tap("B");
    EXPECT_FALSE(Find<Toggle>("A")->IsOn());
    EXPECT_TRUE(NodeNamed("Tick")->ActiveSelf());
}

TEST_F(UiTest, ADropdownUnfoldsOverItsNeighboursAndClosesOnAChoiceOrBesideIt) {
    Show(R"({"name": "Fruit", "size": [200, 50],
             "components": {"Image": {}, "Dropdown": {"options": ["Fig", "Plum"], "caption": "Caption", "list": "List",
                                                      "item": "List/Item"}},
             "children": [{"name": "Caption", "components": {"Label": {}}},
                          {"name": "List", "active": false, "position": [0, -75], "size": [200, 100],
                           "components": {"VerticalLayout": {}},
                           "children": [{"name": "Item", "active": false, "size": [200, 50],
                                         "components": {"Image": {}, "Button": {}}}]}]},
            {"name": "Neighbour", "position": [0, -100], "size": [200, 100], "components": {"Image": {}, "Button": {}}})");
    Tap("Fruit");
    // The list ends at -125 while Neighbour reaches down to -150, yet Neighbour cannot be pressed:
    // Close takes the presses beside the list.
    EXPECT_THAT(PressableNames(), ElementsAre("Fig", "Plum", "Close"));
    Tap("Plum");
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Plum"));
    Tap("Fruit");
    Click({0, 300});
    // Closing the list from outside keeps the earlier choice, Plum at index 1.
    EXPECT_EQ(Find<Dropdown>()->Value(), 1);
    EXPECT_THAT(PressableNames(), ElementsAre("Fruit", "Neighbour"));
}

}  // namespace
}  // namespace Engine

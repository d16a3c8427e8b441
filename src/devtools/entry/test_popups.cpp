/*
 * Swaps a keypad for the test tools once a password has been entered, and lets a separate button
 * toggle another popup. `remaining_` holds the characters still to come, and empty means open.
 * Showing the popup again does not refill it, so progress is kept between showings.
 */
#include "devtools/entry/test_popups.h"

#include "core/kernel/root_view.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(PopupTest, TestPopup, ShowTestPopupButton);
ENGINE_REGISTER_METHODS(PopupTest, AddCharacter);

void PopupTest::Register() {
    BasePopup::Register();
    remaining_ = password;
}

void PopupTest::OnShowHandler(WhenPopupClose whenClose) {
    RootView::testEnable().Set(1);
    BasePopup::OnShowHandler(whenClose);
    if (skipPassword) remaining_.clear();
    Refresh();
}

void PopupTest::AddCharacter(int character) {
    if (remaining_.empty()) return;
    // With the password 4, 7, entering 4 leaves 7; another 4 then restores both, and does not
    // itself count as a new first character. The nodes need no refresh here, because the password
    // was incomplete before and still is.
    if (character != remaining_.front()) {
        remaining_ = password;
        return;
    }
    remaining_.erase(remaining_.begin());
    Refresh();
}

void PopupTest::Refresh() const {
    if (IsPresent(activeWhenFill)) activeWhenFill->SetActive(remaining_.empty());
    if (IsPresent(activeWhenNotFill)) activeWhenNotFill->SetActive(!remaining_.empty());
}

Ref<TestPopup> ShowTestPopupButton::TestPopup() {
    // Inactive nodes are searched too, since the popup may start hidden. The class name is
    // qualified because this method hides it.
    if (!testPopup) testPopup = Scenes::FindComponent<Orvik::TestPopup>(Inactive::Include);
    return testPopup;
}

void ShowTestPopupButton::OnFirstRun() {
    GetComponent<Button>()->Clicked.Subscribe([this] { Toggle(); }).AddTo(*this);
}

void ShowTestPopupButton::Toggle() {
    // The call also fills the field `testPopup`, which the next line relies on.
    if (!IsPresent(TestPopup(), "there is no test popup")) return;
    Node& popup = testPopup->GetNode();
    popup.SetActive(!popup.ActiveSelf());
}

}  // namespace Orvik

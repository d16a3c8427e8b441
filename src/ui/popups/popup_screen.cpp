/*
 * Hosts a screen inside a popup and hides the canvas of the current screen while it does.
 * `SetScreen` picks the screen, the show handler covers the current one, and `Uncover` undoes that
 * on whichever way out comes first. `covering_` marks the time between the two.
 */
#include "ui/popups/popup_screen.h"

#include "binding/actions/base_action_script.h"
#include "foundation/scene/hierarchy.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(PopupScreen);

void PopupScreen::SetScreen(int screenEnum) {
    const Ref<BaseScreen> screen = ScreenRoot().Resolve(screenEnum);
    if (screen->ignoreRelease) Log::Error("invalid");

    // Runs while `hosted_` is still the old screen, so that one gets its hide handler.
    Uncover();
    // The old screen is released only if it still hangs below this popup; one that has been moved
    // elsewhere is left alone.
    if (hosted_ && hosted_ != screen && hosted_->GetNode().Parent() == Ref<Node>(GetNode())) hosted_->Release(true);
    hosted_ = screen;
    ScreenRoot().HandlerScreenShow(*screen);
    screen->OnShowHandler();
    OrvikExtensions::SetParentAndExpand(screen->GetNode(), GetNode(), /*setFirstSibling=*/true, /*setActive=*/true);
}

void PopupScreen::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    covering_ = true;
    covered_ = ScreenRoot().CurrentScreen();
    if (covered_) covered_->TurnCanvas(false);
    if (IsPresent(hosted_, "the popup was given no screen")) ScreenRoot().HandlerScreenShow(*hosted_);
    BaseActionScriptListExtensions::StartAction(onShows);
}

void PopupScreen::Close() {
    Uncover();
    BasePopup::Close();
}

void PopupScreen::Uncover() {
    // `Close` and then `OnDisable` both come here, and clearing the flag first lets only the first
    // call run the hide steps.
    if (!std::exchange(covering_, false)) return;
    if (hosted_) hosted_->OnHideHandler();
    if (covered_) {
        covered_->TurnCanvas(true);
        ScreenRoot().HandlerScreenShow(*covered_);
    }
    BaseActionScriptListExtensions::StartAction(onHides);
}

}  // namespace Orvik

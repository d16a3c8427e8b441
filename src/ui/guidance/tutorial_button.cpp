/*
 * Provides what a tutorial puts on the screen: a button that can get a canvas of its own, a hand
 * that points at it, and a popup button that may put a hint before its action.
 */
#include "ui/guidance/tutorial_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "foundation/scene/coordinates.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_tutorial.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(TutorialButton, TutorialHand, TutorialPopupButton);

void TutorialButton::Focus(bool b) {
    // `added_` is emptied as it is read, so a second Focus(true) replaces the pair and a second
    // Focus(false) finds nothing to destroy.
    ForEachPresent(std::exchange(added_, {}), &Component::DestroyComponent, {});
    if (b) added_ = {GetNode().AddComponent<Canvas>(), GetNode().AddComponent<GraphicRaycaster>()};
}

void TutorialHand::FocusOn(const Ref<TutorialButton>& button) {
    button_ = button;
    GetNode().SetActive(static_cast<bool>(button));
    if (!button) return;
    GetNode().SetPosition(button->GetNode().Position());
    if (!IsPresent(rectTransform)) return;
    OrvikExtensions::SetLocalZ(rectTransform, 0);
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + button->offset);
}

void TutorialPopupButton::OnClick() {
    BaseButton::OnClick();
    const Ref<PopupTutorial> popup = ScreenRoot().popupManager->Resolve<PopupTutorial>();
    const bool showsHint = IsPresent(popup, "there is no PopupTutorial") &&
                           popup->CheckTut(tutorialPopup, WhileAlive([this] { action.Invoke(); }));
    // When the hint is shown, the popup already holds the action as its callback.
    if (!showsHint) action.Invoke();
}

}  // namespace Orvik

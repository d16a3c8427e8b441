/*
 * Opens and closes modal dialogs under a parent with one current slot, which must be set before
 * Show. Show either clears the slot and takes it, or lies over the dialog there as an override.
 * Close hides the dialog, gives up the slot if it held it and announces the end on the bus, while
 * Dismiss only hides it and restores time.
 */
#include "ui/dialogs/base_dialog.h"

#include "binding/core/toggle_script.h"
#include "core/audio/audio_manager.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/hierarchy.h"
#include "ui/animator_groups.h"
#include "ui/dialogs/dialog_controller.h"

namespace Orvik {

ENGINE_REGISTER(BaseDialog, ShowPopupItem);
ENGINE_REGISTER_METHODS(BaseDialog, Show, Close);

void BaseDialog::Register() {
    if (closeButton) closeButton->Clicked.Subscribe([this] { Close(); }).AddTo(*this);
}

void BaseDialog::Show() {
    SubjectController::ToggleLink().Publish({toggleLink, true});
    const bool isCurrent = parent->CurrentDialog() == this;
    // A dialog that already holds the slot is shown again as the current one, since it cannot lie
    // on top of itself.
    isOverride_ = parent->ShowOverride() && !isCurrent;
    // The request serves one showing. Left set, it would turn the next dialog of this parent into
    // an override too.
    parent->SetShowOverride(false);

    OrvikExtensions::SetParentAndExpand(GetNode(), parent->Container(), /*setFirstSibling=*/false, /*setActive=*/true);
    AudioManager().Play(soundIn);
    if (!isOverride_) {
        // Out of the slot first, so that it is not announced as closed.
        if (isCurrent) parent->SetCurrentDialog(nullptr);
        parent->CloseAll();
        parent->SetCurrentDialog(this);
        parent->OnShow(showBlockUi);
    }

    isShown_ = true;
    ++shows_;
    OrvikExtensions::OnChanged(overrideToggle, isOverride_);
    GetNode().SetActive(true);
    ForEachPresent(anims, &BaseRxAnimator::Animator_In);
    // Timers on game time stand still from here on, so whatever is to close this dialog by itself
    // has to count real time.
    if (stopTimeWhenShow) Time::SetScale(0);
}

void BaseDialog::Close() {
    // Keeps a second call from repeating the sound, the release and the announcement.
    if (!isShown_) return;
    ShortHand::PlaySound(closeSound);
    Dismiss();
    OrvikExtensions::Release(GetNode());
    isOverride_ = false;
    // An override does not hold the slot, so closing it leaves the dialog beneath as the current
    // one.
    if (parent->CurrentDialog() == this) parent->OnItemClose();
    CloseHandler();
}

void BaseDialog::Dismiss() {
    GetNode().SetActive(false);
    // Clearing the flag in the same step restores time once for each showing; dismissing a hidden
    // dialog must not restart time that another one has stopped.
    if (std::exchange(isShown_, false) && stopTimeWhenShow) Time::SetScale(1);
}

Completion BaseDialog::CloseAsObservable() { return AnimateAll(anims, &BaseRxAnimator::IO_AnimatorOut); }

void BaseDialog::CloseHandler() {
    SubjectController::OnDialogClosed().Publish(this);
    SubjectController::ToggleLink().Publish({toggleLink, false});
}

void ShowPopupItem::Register() const {
    // The handler copies the sound and the reference, so it does not depend on this record staying
    // in place, and later changes to the fields do not reach it.
    const auto show = [sound = soundClick, dialog = popup] {
        ShortHand::PlaySound(sound);
        if (IsPresent(dialog)) dialog->Show();
    };
    ForEachPresent(showButtons, [&](Button& button) { button.Clicked.Subscribe(show); });
}

}  // namespace Orvik

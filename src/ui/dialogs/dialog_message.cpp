/*
 * Shows a text with either one button or a yes/no pair. Both forms open the box, wipe what the
 * previous message left, and then switch on their own buttons with the caller's actions attached.
 * Those subscriptions last until the next message replaces them.
 */
#include "ui/dialogs/dialog_message.h"

#include "binding/buttons/button_with_text.h"
#include "core/audio/short_hand.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "ui/dialogs/dialog_controller.h"

namespace Orvik {

ENGINE_REGISTER(DialogMessage);

void DialogMessage::Show(const std::string& message, Action onClickOk, const std::string& buttonText) {
    // Checked before anything opens, so a missing button shows no box rather than one that cannot
    // be answered.
    if (!IsPresent(btnMessageOk) || !IsPresent(btnMessageOk->button)) return;
    BeforeShow(message);
    btnMessageOk->GetNode().SetActive(true);
    Offer(btnMessageOk->button, std::move(onClickOk));
    if (btnMessageOk->text) btnMessageOk->text->text = buttonText;
}

void DialogMessage::Show(const std::string& message, Action onClickYes, Action onClickNo) {
    if (!IsPresent(btnMessageYes) || !IsPresent(btnMessageNo)) return;
    BeforeShow(message);
    Offer(btnMessageYes, std::move(onClickYes));
    Offer(btnMessageNo, std::move(onClickNo));
}

void DialogMessage::BeforeShow(const std::string& message) {
    Show();
    if (IsPresent(txtMessage)) txtMessage->text = message;
    // Without this a click would also run the actions of earlier messages, since the buttons are
    // shared.
    answers_.Clear();
    for (const Ref<Component>& button : std::array<Ref<Component>, 3>{btnMessageNo, btnMessageOk, btnMessageYes}) {
        if (button) button->GetNode().SetActive(false);
    }
}

void DialogMessage::Offer(const Ref<Button>& button, Action onClick) {
    button->GetNode().SetActive(true);
    // An empty action is allowed: the click then just closes the box and plays the sound.
    const auto answer = [this, onClick = std::move(onClick)] {
        parent->CloseAll();
        if (onClick) onClick();
        ShortHand::PlaySound(sound);
    };
    button->Clicked.Subscribe(answer).AddTo(answers_);
}

}  // namespace Orvik

#pragma once

#include "ui/dialogs/base_dialog.h"

namespace Engine {
class Label;
}

namespace Orvik {

class ButtonWithText;

/// The message box. A click closes it before the caller's action runs, so that may open another dialog.
class DialogMessage : public BaseDialog {
public:
    Ref<Label> txtMessage;
    Ref<ButtonWithText> btnMessageOk;
    Ref<Button> btnMessageYes;
    Ref<Button> btnMessageNo;
    int sound = 1;

    using BaseDialog::Show;
    void Show(const std::string& message, Action onClickOk, const std::string& buttonText);
    void Show(const std::string& message, Action onClickYes, Action onClickNo);

private:
    void BeforeShow(const std::string& message);
    void Offer(const Ref<Button>& button, Action onClick);

    SubscriptionGroup answers_;

    ENGINE_TYPE(DialogMessage, BaseDialog, (txtMessage, btnMessageOk, btnMessageYes, btnMessageNo, sound))
};

}  // namespace Orvik

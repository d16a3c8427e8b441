#pragma once

#include "core/views/base_framework_view.h"

namespace Engine {
class Button;
}

namespace Orvik {

class BaseRxAnimator;
class DialogParent;
class ToggleScript;

/// A modal box. It takes its parent's one slot, unless it is shown as an override, on top of the dialog there.
class BaseDialog : public BaseFrameworkView {
public:
    /// Whether the backdrop shows behind it.
    bool showBlockUi = true;
    int testShowDialog = 0;
    /// No ad is shown when the app regains focus.
    bool turnOffInFocusAds = false;
    int closeSound = 0;
    Ref<Button> closeButton;
    bool stopTimeWhenShow = false;
    std::vector<Ref<BaseRxAnimator>> anims;
    int soundIn = 0;
    bool notUseParentBg = false;
    Ref<DialogParent> parent;
    /// Whether the game's input is blocked meanwhile.
    bool stopInput = true;
    /// The key under which the bus's `ToggleLink` reports this dialog.
    int toggleLink = 0;
    std::vector<Ref<ToggleScript>> overrideToggle;

    virtual void TestShow() { Show(); }
    virtual void Show();
    /// At once. It does nothing when the dialog has been closed or replaced already, so a timer may call it.
    virtual void Close();
    /// The out animations alone.
    Completion CloseAsObservable();
    /// Announces the close on the bus.
    void CloseHandler();
    void SetParent(Ref<DialogParent> newParent) { parent = std::move(newParent); }

    bool IsShown() const { return isShown_; }

protected:
    void Register() override;

private:
    friend class DialogController;

    void Dismiss();

    bool isOverride_ = false;
    bool isShown_ = false;
    int shows_ = 0;

    ENGINE_TYPE(BaseDialog, BaseFrameworkView,
                (showBlockUi, testShowDialog, turnOffInFocusAds, closeSound, closeButton, stopTimeWhenShow, anims,
                 soundIn, notUseParentBg, parent, stopInput, toggleLink, overrideToggle))
};

/// Buttons that show a dialog.
struct ShowPopupItem {
    int soundClick = 0;
    std::vector<Ref<Button>> showButtons;
    Ref<BaseDialog> popup;

    void Register() const;

    ENGINE_RECORD(ShowPopupItem, (soundClick, showButtons, popup))
};

}  // namespace Orvik

#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

class BindingToStringTextChange;

/// Asks a question, and runs an action for a yes.
class PopupAction : public BasePopup {
public:
    Ref<BindingToStringTextChange> textChange;
    std::vector<Ref<IndexBindingScriptBase>> indexScrips;
    std::vector<Ref<ToggleScript>> toggleScripts;
    Ref<Button> btnNo;
    Ref<Button> btnYes;

    PopupAction& SetText(const std::string& text);
    PopupAction& SetIndex(int index);
    PopupAction& SetToggle(bool value);
    /// The delay is in game time, from the yes.
    PopupAction& SetAction(Action action, float delay);
    PopupAction& EnableNoButton(bool enable);

protected:
    void OnKernelLoaded() override;

private:
    void Decline();
    void Accept();

    Action action_;
    float delayAction_ = 0;

    ENGINE_TYPE(PopupAction, BasePopup, (textChange, indexScrips, toggleScripts, btnNo, btnYes))
};

}  // namespace Orvik

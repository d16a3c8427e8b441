/*
 * Fills a question popup and turns its two buttons into one answer. The setters return the popup,
 * so a caller can chain them. Yes hands the stored action to a timer and closes the popup, while
 * no drops the action and closes. Both leave `action_` empty, so one call to `SetAction` serves
 * one answer.
 */
#include "ui/popups/popup_action.h"

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/kinds/string_text_binding.h"
#include "engine/ui/controls/button.h"
#include "foundation/timing/deferred_calls.h"

namespace Orvik {

ENGINE_REGISTER(PopupAction);

void PopupAction::OnKernelLoaded() {
    if (IsPresent(btnNo)) btnNo->Clicked.Subscribe([this] { Decline(); }).AddTo(*this);
    if (IsPresent(btnYes)) btnYes->Clicked.Subscribe([this] { Accept(); }).AddTo(*this);
}

void PopupAction::Decline() {
    action_ = nullptr;
    Close();
}

// With a delay of 2, the popup is told to close at once and the action follows 2 seconds later. A
// second yes finds `action_` empty and only calls `Close` again.
void PopupAction::Accept() {
    // Taken now, so that this yes cannot answer a question that is asked during the delay.
    if (action_) OrvikExtensions::Timer(delayAction_, std::exchange(action_, nullptr)).AddTo(*this);
    Close();
}

PopupAction& PopupAction::SetText(const std::string& text) {
    if (IsPresent(textChange)) textChange->OnChanged(text);
    return *this;
}

PopupAction& PopupAction::SetIndex(int index) {
    OrvikExtensions::OnChanged(indexScrips, index);
    return *this;
}

PopupAction& PopupAction::SetToggle(bool value) {
    OrvikExtensions::OnChanged(toggleScripts, value);
    return *this;
}

// The delay is read at the yes, so a timer that already runs keeps its own action and delay.
PopupAction& PopupAction::SetAction(Action action, float delay) {
    action_ = std::move(action);
    delayAction_ = delay;
    return *this;
}

PopupAction& PopupAction::EnableNoButton(bool enable) {
    if (IsPresent(btnNo)) btnNo->GetNode().SetActive(enable);
    return *this;
}

}  // namespace Orvik

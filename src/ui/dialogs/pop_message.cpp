/*
 * Shows toasts that hide themselves after a while, under a host that is switched off when none is
 * left. A toast activates the host and itself, then starts its animations and a timer; on hiding
 * it asks the host to check the others. `Register` has to link the two first.
 */
#include "ui/dialogs/pop_message.h"

#include "animation/core/base_rx_animator.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(PopMessage, PopMessageParent);

void PopMessage::Show(const std::string& message) {
    if (parent_) parent_->GetNode().SetActive(true);
    GetNode().SetActive(true);
    if (IsPresent(text)) text->text = message;
    ForEachPresent(anims, &BaseRxAnimator::Animator_InThenOut);
    // Showing again restarts the time: with 2 seconds, a second message at 1.5 stays until 3.5.
    checkDisable_.Dispose();
    checkDisable_ = After(timeDisable, [this] { Hide(); });
}

void PopMessage::Hide() {
    GetNode().SetActive(false);
    if (parent_) parent_->ClearIfIdle();
}

void PopMessageParent::Register() {
    Clear();
    ForEachPresent(popMessages, [this](PopMessage& toast) {
        toast.GetNode().SetActive(false);
        toast.SetPopMessageParent(this);
    });
}

void PopMessageParent::Show(int index, const std::string& message) {
    if (index >= 0 && index < Count(popMessages) && IsPresent(popMessages[index])) popMessages[index]->Show(message);
}

void PopMessageParent::ClearIfIdle() {
    // The toast that is hiding has already cleared its own flag, so it does not keep the host up.
    const auto isUp = [](const Ref<PopMessage>& toast) { return toast && toast->GetNode().ActiveSelf(); };
    if (std::ranges::none_of(popMessages, isUp)) Clear();
}

}  // namespace Orvik

/*
 * Shows one of several faces of a dialog, picked by key. The dialog hides all its items, shows
 * itself and then activates the chosen one, which starts its animators and a timer. When the time
 * is up, the item closes the dialog around it. The setters return the item, so calls can be
 * chained on it.
 */
#include "ui/dialogs/dialog_mini_pop.h"

#include "animation/core/base_rx_animator.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/kinds/string_text_binding.h"
#include "ui/dialogs/dialog_controller.h"

namespace Orvik {

ENGINE_REGISTER(DialogMiniPopItem, DialogMiniPop);

void DialogMiniPopItem::Show() {
    ForEachPresent(animators, &BaseRxAnimator::Animator_In);
    // A timer from an earlier show would cut this one short. With one second, a second show at 0.6
    // ends at 1.6 instead of 1.
    timer_.Dispose();
    if (deactiveAfter > 0) timer_ = After(deactiveAfter, [this] { TimeOut(); });
    if (setToggleTrueOnShow) SetToggle(true);
}

void DialogMiniPopItem::TimeOut() {
    // Another item or dialog may have taken its place.
    if (!GetNode().ActiveInHierarchy()) return;
    const Ref<BaseDialog> dialog = GetComponentInParent<BaseDialog>();
    // When the dialog does not hold the slot, only it is closed, so the current dialog stays up.
    dialog->parent->CurrentDialog() == dialog ? dialog->parent->CloseAll() : dialog->Close();
}

DialogMiniPopItem& DialogMiniPopItem::SetToggle(bool value) {
    OrvikExtensions::OnChanged(toggles, value);
    return *this;
}

DialogMiniPopItem& DialogMiniPopItem::SetIndex(int index) {
    OrvikExtensions::OnChanged(indexBindings, index);
    return *this;
}

DialogMiniPopItem& DialogMiniPopItem::SetString(const std::string& text) {
    if (IsPresent(textChange)) textChange->OnChanged(text);
    return *this;
}

void DialogMiniPop::Register() {
    BaseDialog::Register();
    HideItems();
}

Ref<DialogMiniPopItem> DialogMiniPop::ShowMiniPop(int key) {
    HideItems();
    // The first item with the key wins, and empty entries are passed over.
    const auto found =
        std::ranges::find_if(items, [key](const Ref<DialogMiniPopItem>& item) { return item && item->key == key; });
    Ref<DialogMiniPopItem> item = found != items.end() ? *found : nullptr;
    // Has to be set before `Show`, for the backdrop to follow this item. An unknown key keeps the
    // value of the last item shown.
    if (item) showBlockUi = item->showBlockUI;
    Show();
    if (!IsPresent(item, "err not found popup")) return nullptr;

    // After the dialog, whose show hides it for a moment and would so end the item's animations.
    item->GetNode().SetActive(true);
    item->Show();
    return item;
}

void DialogMiniPop::HideItems() {
    ForEachPresent(items, [](DialogMiniPopItem& item) { item.GetNode().SetActive(false); });
}

}  // namespace Orvik

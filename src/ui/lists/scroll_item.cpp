/*
 * Keeps a pooled view in step with its item number: a change of `index` pushes the number to the
 * bindings and asks the list for a position.
 */
#include "ui/lists/scroll_item.h"

#include "engine/ui/controls/button.h"

namespace Orvik {

ENGINE_REGISTER(RxScrollItemBase, RxScrollItemGeneric, RxScrollItemIndicate);

void RxScrollItemBase::Register() {
    index.Subscribe([this] { Refresh(); }).AddTo(*this);
}

bool RxScrollItemBase::Setup(Ref<IReactiveScrollRect> list) {
    if (parent_) return false;
    // Set before registering and refreshing, because UpdatePos does nothing without a list.
    parent_ = std::move(list);
    CheckRegister();
    Refresh();
    return true;
}

void RxScrollItemBase::SetIndex(int i) {
    index.Set(i);
    // Refreshes even when the view is given the number it already had.
    Refresh();
}

void RxScrollItemBase::SetState(int value) {
    state = value;
    OrvikExtensions::OnChanged(stateBindings, value);
}

void RxScrollItemBase::OnValueChanged() { OrvikExtensions::OnChanged(indexBindings, Index()); }

void RxScrollItemBase::UpdatePos() {
    if (parent_) GetNode().SetAnchoredPosition(parent_->GetItemAnchorPos(index.Value()));
}

void RxScrollItemBase::Refresh() {
    OnValueChanged();
    UpdatePos();
}

}  // namespace Orvik

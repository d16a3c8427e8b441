/*
 * Lets the player pick one index and hands it to a callback on confirmation. The dialog owns one
 * reactive value that its items share: a clicked item writes its index there, and the dialog's
 * subscription tells all items to update their selected state. Confirming passes the value on and
 * closes the dialog.
 */
#include "ui/dialogs/dialog_select_index.h"

#include "core/audio/short_hand.h"
#include "economy/profile/play_fab_manager2.h"
#include "engine/ui/controls/button.h"

namespace Orvik {

ENGINE_REGISTER(GenericSelectIndexItem, DialogSelectIndex);

void GenericSelectIndexItem::Register() {
    IndexBindingScript::Register();
    const auto select = [this] {
        ShortHand::PlaySound(clickSound);
        if (current_) current_->Set(index_);
    };
    if (IsPresent(button)) button->Clicked.Subscribe(select).AddTo(*this);
}

// `index_` must be set before `ChangeSelect`, which compares against it. `init` is written only
// here, so with 2 selected on opening it stays on for item 2 while later clicks move `onSelect`.
void GenericSelectIndexItem::SetIndex(std::shared_ptr<Reactive<int>> current, int index) {
    current_ = std::move(current);
    index_ = index;
    OnChanged(index);
    OrvikExtensions::OnChanged(init, Require(current_).Value() == index);
    ChangeSelect(current_->Value());
}

void GenericSelectIndexItem::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    ChangeSelect(computedValue);
}

void GenericSelectIndexItem::LoadComponent() {
    button = GetComponent<Button>();
    LoadOtherCompute();
}

void DialogSelectIndex::Register() {
    BaseDialog::Register();
    if (IsPresent(selectButton)) selectButton->Clicked.Subscribe([this] { OnSelect(); }).AddTo(*this);
}

void DialogSelectIndex::OnKernelLoaded() {
    const auto select = [this](int selected) {
        ForEachPresent(selectItems, [selected](GenericSelectIndexItem& item) { item.ChangeSelect(selected); });
    };
    current_->Subscribe(select).AddTo(*this);
}

void DialogSelectIndex::ShowIndex(int current, std::function<void(int)> afterIndex) {
    // Set before `Show`, which gives the items this value to derive their first state from.
    current_->Set(current);
    updateAction_ = std::move(afterIndex);
    Show();
}

void DialogSelectIndex::Show() {
    BaseDialog::Show();
    const Ref<PlayFabManager2> profiles = PlayFabManager2::Current();
    // Without a profile manager every item is offered. With 8 items and 5 avatars, items 0 to 4
    // are set up and 5 to 7 hidden.
    const int choices = profiles ? profiles->TotalAvatar() : Count(selectItems);
    for (int i = 0; i < Count(selectItems); ++i) {
        if (!IsPresent(selectItems[i])) continue;
        selectItems[i]->GetNode().SetActive(i < choices);
        if (i < choices) selectItems[i]->SetIndex(current_, i);
    }
}

void DialogSelectIndex::OnSelect() {
    // Calls a copy, since the callback may itself call `ShowIndex` and replace `updateAction_`
    // while it runs.
    if (const auto update = updateAction_) update(current_->Value());
    Close();
}

}  // namespace Orvik

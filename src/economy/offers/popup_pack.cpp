/*
 * Shows one pack at a time out of a list of pages. SetPack hides the pages and stores the chosen
 * one in current_, OnShowHandler then shows it, and the closing animation runs on its animators
 * before AfterOut ends the close. The choice therefore has to be made before the show.
 */
#include "economy/offers/popup_pack.h"

#include "core/saves/session_data.h"
#include "engine/ui/controls/button.h"
#include "ui/animator_groups.h"

namespace Orvik {

ENGINE_REGISTER(PopupPackItem, PopupPack);
ENGINE_REGISTER_METHODS(PopupPack, ShowPack);

void PopupPackItem::Register() {
    if (btnClose) btnClose->Clicked.Subscribe([this] { OnCloseAction.Invoke(); }).AddTo(*this);
}

void PopupPackItem::Show() {
    SessionData().packShowed.Add(key, 1);
    GetNode().SetActive(true);
    ForEachPresent(animators, &BaseRxAnimator::Animator_In);
}

void PopupPackItem::Close() {
    // A page that is not active in the scene has nothing to animate out.
    if (GetNode().ActiveInHierarchy()) ForEachPresent(animators, &BaseRxAnimator::Animator_Out);
}

void PopupPackItem::UpdateView() {
    ShopItemView::UpdateView();
    ShowProducts(rewardViews);
}

void PopupPack::Register() {
    BasePopup::Register();
    ForEachPresent(items, [this](PopupPackItem& item) {
        item.CheckRegister();
        item.OnCloseAction.Add([this] { Close(); }).AddTo(*this);
    });
}

Ref<PopupPackItem> PopupPack::SetPack(int key) {
    HideViews(items);
    return current_ = ViewWithKey(items, key);
}

void PopupPack::ShowPack(int key) {
    if (!Exist(key)) return Log::Error(fmt::format("there is no pack {}", key));
    SetPack(key);
    Show();
    // A show that comes too soon after the last is refused, which must not leave the open popup empty.
    if (IsShowing() && !current_->GetNode().ActiveSelf()) current_->Show();
}

void PopupPack::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    if (current_) current_->Show();
}

Completion PopupPack::ObservableAnim_Out(int level, bool closeUIblock) {
    // With no pack chosen the animator list is empty, and AfterOut is still chained to the result.
    const Completion out = AnimateAll(current_ ? current_->animators : Animators(), &BaseRxAnimator::IO_AnimatorOut);
    return out.Then(WhileAlive([this, level, closeUIblock] { AfterOut(level, closeUIblock); }));
}

}  // namespace Orvik

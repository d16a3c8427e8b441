#pragma once

#include "animation/core/base_rx_animator.h"
#include "core/kernel/base_action.h"
#include "economy/shop/views/shop_item_view.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

/// A page of `PopupPack`.
class PopupPackItem : public ShopItemView {
public:
    Ref<Button> btnClose;
    Animators animators;
    RewardViews rewardViews;
    int ShowTimes = 0;
    /// What `btnClose` does.
    BaseAction<> OnCloseAction;

    /// Also counts the pack as shown in this run.
    void Show();
    /// The out animations alone.
    void Close();
    void UpdateView() override;

protected:
    void Register() override;

    ENGINE_TYPE(PopupPackItem, ShopItemView, (btnClose, animators, rewardViews))
};

/// Shows one of its packs, which has to be chosen first.
class PopupPack : public BasePopup {
public:
    std::vector<Ref<PopupPackItem>> items;

    std::vector<Ref<PopupPackItem>>& Items() { return items; }
    bool Exist(int shopItemKey) const { return static_cast<bool>(ViewWithKey(items, shopItemKey)); }
    /// Hides every pack and chooses one for the next show. Null when there is none of that key.
    Ref<PopupPackItem> SetPack(int key);
    void ShowPack(int key);

    bool HasContent() const override { return static_cast<bool>(current_); }
    void OnShowHandler(WhenPopupClose whenClose) override;
    Completion ObservableAnim_Out(int level, bool closeUIblock) override;

protected:
    void Register() override;

private:
    Ref<PopupPackItem> current_;

    ENGINE_TYPE(PopupPack, BasePopup, (items))
};

}  // namespace Orvik

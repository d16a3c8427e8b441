#pragma once

#include "binding/core/index_binding_script.h"
#include "economy/shop/shop_item.h"
#include "ui/dialogs/base_dialog.h"

namespace Orvik {

/// Shown while an item is being used inside a game. Closing it calls the use off, and nothing is paid.
class DialogUseShopItemView : public BaseDialog {
public:
    IndexBindings shopItemKeyBindings;

    const std::shared_ptr<Orvik::ShopItem>& ShopItem() const { return shopItem_; }
    void SetData(std::shared_ptr<Orvik::ShopItem> data);
    void Close() override;

private:
    std::shared_ptr<Orvik::ShopItem> shopItem_;

    ENGINE_TYPE(DialogUseShopItemView, BaseDialog, (shopItemKeyBindings))
};

}  // namespace Orvik

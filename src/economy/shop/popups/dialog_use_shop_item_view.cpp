/*
 * Holds the item being used and publishes its key to the bindings; closing the dialog also clears
 * the use in the game controller.
 */
#include "economy/shop/popups/dialog_use_shop_item_view.h"

#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(DialogUseShopItemView);

void DialogUseShopItemView::SetData(std::shared_ptr<Orvik::ShopItem> data) {
    shopItem_ = std::move(data);
    OrvikExtensions::OnChanged(shopItemKeyBindings, Require(shopItem_, "there is no shop item to use").Key());
}

void DialogUseShopItemView::Close() {
    BaseDialog::Close();
    BaseGameController().ClearUseShopItem(false);
}

}  // namespace Orvik

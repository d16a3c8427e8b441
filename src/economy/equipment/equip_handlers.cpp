/*
 * Turns a tap on a row into a purchase: the row's index is written into the first product of the
 * shop item, and the shop view's click handler takes over from there.
 */
#include "economy/equipment/equip_handlers.h"

#include "economy/equipment/unlock_equip_item.h"
#include "economy/shop/views/shop_item_view.h"

namespace Orvik {

ENGINE_REGISTER(BaseEquipHandlerScript, TradeEquipHandlerScript, GetStateScriptBase);

void TradeEquipHandlerScript::Handler(UnlockEquipItem& scrollItem, int /*unlockEquipDataEnum*/) {
    if (tradeEquipAction != TradeEquipAction::ChangerParameterAsIndex) throw std::out_of_range("tradeEquipAction");
    if (!IsPresent(shopItemView)) return;
    shopItemView->CheckKernelLoaded();
    Require(shopItemView->GetShopItem()).products.at(0).parameter = scrollItem.Index();
    shopItemView->ClickHandler();
}

}  // namespace Orvik

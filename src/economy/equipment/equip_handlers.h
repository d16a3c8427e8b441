#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

class ShopItemView;
class UnlockEquipItem;

/// What a tap on an unlocked row does in a list whose `equipType` is `Custom`.
class BaseEquipHandlerScript : public BaseFrameworkView {
public:
    virtual void Handler(UnlockEquipItem& scrollItem, int unlockEquipDataEnum) = 0;

    ENGINE_TYPE(BaseEquipHandlerScript, BaseFrameworkView, ())
};

/// Buys a shop item whose product names the tapped row.
class TradeEquipHandlerScript : public BaseEquipHandlerScript {
public:
    ENGINE_NESTED_ENUM(TradeEquipAction, ChangerParameterAsIndex);

    TradeEquipAction tradeEquipAction = TradeEquipAction::ChangerParameterAsIndex;
    Ref<ShopItemView> shopItemView;

    void Handler(UnlockEquipItem& scrollItem, int unlockEquipDataEnum) override;

    ENGINE_TYPE(TradeEquipHandlerScript, BaseEquipHandlerScript, (tradeEquipAction, shopItemView))
};

class GetStateScriptBase : public BaseFrameworkView {
public:
    virtual int GetState() = 0;

    ENGINE_TYPE(GetStateScriptBase, BaseFrameworkView, ())
};

}  // namespace Orvik

#pragma once

#include "economy/equipment/unlock_equip_state.h"
#include "economy/products/product_records.h"
#include "ui/lists/infinitive_scroll_rect_base.h"

namespace Orvik {

class BaseActionScriptProduct;
class ShopItemViewToSetup;

/// The row of one piece of equipment, with the rule that unlocks it.
class UnlockEquipItem : public RxScrollItemBase {
public:
    UnlockEquipState display = UnlockEquipState::None;
    /// The rule's amount.
    IndexBindings conditionBindings;
    /// The rule's kind.
    IndexBindings unlockConditionTypeBinding;
    /// Sells the item when its rule is `Shopping`.
    Ref<ShopItemViewToSetup> shopItemView;
    std::vector<Ref<BaseActionScriptProduct>> bindProduct;
    bool log = false;
    IndexBindings priceQuantityBindings;
    IndexBindings parameterBinds;
    IndexBindings parameter2Binds;

    /// Nothing until the first `SetCondition`.
    std::optional<ProductUnlock> Condition;
    int EquipDataEnum = 0;

    UnlockEquipState State() const { return display; }
    const Ref<ShopItemViewToSetup>& ShopItemView() const { return shopItemView; }

    void SetState(int value) override;
    void SetCondition(const ProductUnlock& condition, int equipDataEnum);
    /// Makes the other row show what this one does.
    void SyncTo(UnlockEquipItem& other) const;
    void ShopTryToBuy();

private:
    void OfferFor(const ProductUnlock& condition, const Product& product);

    /// The item that `Condition` was shown for: two items may well have equal rules.
    int conditionIndex_ = 0;

    ENGINE_TYPE(UnlockEquipItem, RxScrollItemBase,
                (display, conditionBindings, unlockConditionTypeBinding, shopItemView, bindProduct, log,
                 priceQuantityBindings, parameterBinds, parameter2Binds))
};

class ScrollRectUnlockEquipInfinitive : public ScrollRectOf<UnlockEquipItem, InfinitiveScrollRectBase> {
    ENGINE_TYPE(ScrollRectUnlockEquipInfinitive, InfinitiveScrollRectBase, ())
};

}  // namespace Orvik

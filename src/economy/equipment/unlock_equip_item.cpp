/*
 * A row is fed in two steps, its state through `SetState` and its rule through `SetCondition`,
 * which pushes the rule's parts into the bindings and gives the action scripts a product for the
 * item. For a `Shopping` rule it also puts a shop item into the shop view, and `ShopTryToBuy` buys
 * by passing a click on to that view.
 */
#include "economy/equipment/unlock_equip_item.h"

#include "binding/actions/input_action_scripts.h"
#include "economy/shop/views/shop_item_view.h"

namespace Orvik {

ENGINE_REGISTER(UnlockEquipItem, ScrollRectUnlockEquipInfinitive);
ENGINE_REGISTER_METHODS(UnlockEquipItem, ShopTryToBuy);

void UnlockEquipItem::SetState(int value) {
    RxScrollItemBase::SetState(value);
    display = static_cast<UnlockEquipState>(value);
}

void UnlockEquipItem::SetCondition(const ProductUnlock& condition, int equipDataEnum) {
    // An empty `Condition` equals no rule, so the first call gets through; later calls with the
    // same rule, kind and index push nothing.
    if (Condition == condition && EquipDataEnum == equipDataEnum && conditionIndex_ == Index()) return;
    Condition = condition;
    EquipDataEnum = equipDataEnum;
    conditionIndex_ = Index();
    if (log) Log::Error(Describe());

    OrvikExtensions::OnChanged(priceQuantityBindings, static_cast<int>(condition.quantity));
    OrvikExtensions::OnChanged(parameterBinds, condition.parameter);
    OrvikExtensions::OnChanged(parameter2Binds, condition.parameter2);
    if (shopItemView) shopItemView->CheckKernelLoaded();
    OrvikExtensions::OnChanged(conditionBindings, condition.amount);
    OrvikExtensions::OnChanged(unlockConditionTypeBinding, static_cast<int>(condition.condition));

    const Product product(Quantity::EquipData, 1, equipDataEnum, Index());
    BaseActionScriptListExtensions::StartAction(bindProduct, product);
    OfferFor(condition, product);
}

void UnlockEquipItem::OfferFor(const ProductUnlock& condition, const Product& product) {
    using enum UnlockEquipConditionEnum;
    // The test relies on the order of the enumerators: a kind declared after `BuilderFinish` would
    // throw here until the bound is moved.
    if (condition.condition < None || condition.condition > BuilderFinish) throw std::out_of_range("condition");
    if (condition.condition != Shopping || !IsPresent(shopItemView)) return;

    const ShopPrice price(Product(condition.quantity, condition.amount), {.key = condition.index});
    shopItemView->Setup(std::make_shared<ShopItem>(price, product));
}

void UnlockEquipItem::SyncTo(UnlockEquipItem& other) const {
    // The index goes first, because `SetCondition` reads it for its early return and for the
    // product.
    other.SetIndex(Index());
    if (Condition) other.SetCondition(*Condition, EquipDataEnum);
    other.SetState(state);
}

void UnlockEquipItem::ShopTryToBuy() {
    // Under any other rule the price view still holds whichever item this row showed before.
    // The rows of the mini-shop have no rule.
    const bool isForSale = !Condition || Condition->condition == UnlockEquipConditionEnum::Shopping;
    if (shopItemView && isForSale) shopItemView->ClickHandler();
}

}  // namespace Orvik

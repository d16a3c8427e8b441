#pragma once

#include "binding/actions/base_action_script.h"
#include "economy/shop/views/base_base_shop_item_view.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik {

class BindingToStringTextChange;

/// Adds the texts and the picture of a price tag.
class BaseShopItemView : public BaseBaseShopItemView {
public:
    Ref<BindingToStringTextChange> priceAmountText;
    Ref<BindingToStringTextChange> productAmountText;
    /// "2/3" when two of a stock of three are left.
    Ref<BindingToStringTextChange> progressText;
    Ref<Image> currencyIcon;
    Ref<Label> txtDescription;

    bool IsAffordable() const override;
    void UpdateView() override;
    void UpdateStock() override;

protected:
    void OnKernelLoaded() override;

private:
    void UpdateProgress() const;

    ENGINE_TYPE(BaseShopItemView, BaseBaseShopItemView,
                (priceAmountText, productAmountText, progressText, currencyIcon, txtDescription))
};

/// The usual view of a catalogue item.
class ShopItemView : public BaseShopItemView {
public:
    /// Told whenever the view is enabled.
    Toggles affordableBindings;
    ActionScripts actionOnSuccess;

protected:
    void OnKernelLoaded() override;
    void OnEnable() override;
    void OnSuccess() override;

    ENGINE_TYPE(ShopItemView, BaseShopItemView, (affordableBindings, actionOnSuccess))
};

/// A page of `PopupPreviewShopItem`.
class ShopItemViewPreview : public ShopItemView {
public:
    ENGINE_NESTED_ENUM(AfterBought, None, CloseCurrentPopup);

    AfterBought afterBought = AfterBought::None;

protected:
    void OnSuccessful() override;

    ENGINE_TYPE(ShopItemViewPreview, ShopItemView, (afterBought))
};

/// Sells whatever item its owner hands it.
class ShopItemViewToSetup : public BaseShopItemView {
public:
    /// Given the kind of the price.
    IndexBindings priceQuantityBindings;
    bool useDefaultLog = true;
    std::shared_ptr<ShopItemLog> defaultLog = std::make_shared<ShopItemLog>();

    /// With `useDefaultLog` this replaces the log of `data` itself.
    void Setup(std::shared_ptr<ShopItem> data, Action whenSuccessful = {});
    /// The item keeps its log.
    void Setup(std::shared_ptr<ShopItem> data, RewardTypeFlag rewardType, Action whenSuccessful = {});
    /// For an item of the catalogue, under whose key its purchases are then reported. Null leaves nothing to sell.
    void SetupCopyOf(const std::shared_ptr<ShopItem>& item);

    ENGINE_TYPE(ShopItemViewToSetup, BaseShopItemView, (priceQuantityBindings, useDefaultLog, defaultLog))
};

}  // namespace Orvik

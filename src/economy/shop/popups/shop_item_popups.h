#pragma once

#include "ui/popups/base_popup.h"

/// Popups that sell a single item.

namespace Orvik {

class BaseActionScriptProduct;
class BaseBaseShopItemView;
class GetShopItemView;
class ShopItemViewPreview;
class ShopItemViewToSetup;

/// One view for any item. Popups are found by class, so there are four to choose from.
class PopupShopItemBase : public BasePopup {
public:
    Ref<GetShopItemView> shopItemView;

    virtual void SetShopItem(int shopItemKey);

    ENGINE_TYPE(PopupShopItemBase, BasePopup, (shopItemView))
};

class PopupShopItem : public PopupShopItemBase {
    ENGINE_TYPE(PopupShopItem, PopupShopItemBase, ())
};

class PopupShopItem2 : public PopupShopItemBase {
    ENGINE_TYPE(PopupShopItem2, PopupShopItemBase, ())
};

class PopupShopItem3 : public PopupShopItemBase {
    ENGINE_TYPE(PopupShopItem3, PopupShopItemBase, ())
};

class PopupShopItem4 : public PopupShopItemBase {
    ENGINE_TYPE(PopupShopItem4, PopupShopItemBase, ())
};

/// A view of its own for each item.
class PopupPreviewShopItem : public BasePopup {
public:
    std::vector<Ref<ShopItemViewPreview>> previews;

    /// Does nothing for an item that is sold out.
    void CheckShow(int key);

    ENGINE_TYPE(PopupPreviewShopItem, BasePopup, (previews))
};

/// Makes its popup show and sell a copy of the item that was clicked.
class PopupDependencySetShopItem : public BasePopupDependency {
public:
    /// Started with the item's first product.
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    Ref<ShopItemViewToSetup> shopItemView;

    void OnShow() override {}
    virtual void SetData(const BaseBaseShopItemView& data);

    ENGINE_TYPE(PopupDependencySetShopItem, BasePopupDependency, (productBindings, shopItemView))
};

}  // namespace Orvik

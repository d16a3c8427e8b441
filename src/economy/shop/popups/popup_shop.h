#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

class AdsItemView;
class BaseShopItemView;

/// The shop. It leaves out what is sold out.
class PopupShop : public BasePopup {
public:
    std::vector<Ref<AdsItemView>> ads;
    std::vector<Ref<BaseShopItemView>> shop;
    /// Taken from the parameter of each show: the shop closes once currency has been added.
    bool closeWhenAddGem = false;

    void CheckHideItem();

    void SetParameter(const std::optional<CustomParameter>& parameter) override;
    void OnShowHandler(WhenPopupClose whenClose) override;

protected:
    void Register() override;

private:
    void OnCustomEvent(int event);

    ENGINE_TYPE(PopupShop, BasePopup, (ads, shop, closeWhenAddGem))
};

}  // namespace Orvik

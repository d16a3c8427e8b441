#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

class ShopItemViewSpecialOffer;

/// Shows one running offer, and closes when that ends.
class PopupOffer : public BasePopup {
public:
    /// One for each offer.
    std::vector<Ref<ShopItemViewSpecialOffer>> offers;

    bool Contains(int key) const;
    /// For an offer that is not running, this only makes the offers' buttons look again.
    void CheckShow(int key);

protected:
    void Register() override;

private:
    void OnOfferChanged(int key);

    std::optional<int> key_;

    ENGINE_TYPE(PopupOffer, BasePopup, (offers))
};

}  // namespace Orvik

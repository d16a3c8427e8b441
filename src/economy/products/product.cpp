/*
 * Makes altered copies of a product and converts it to a claimed product or a shop price. None of
 * these methods changes the product it is called on.
 */
#include "economy/products/product.h"

#include "economy/products/shop_price.h"

namespace Orvik {

ENGINE_REGISTER(Product, ClaimedProduct, ProductAction);
ENGINE_REGISTER_ENUMS(Quantity);

// The multiplication is done in double because int times int could overflow: 2,000,000,000 times 2
// is 4,000,000,000, which ToInt then limits to 2,147,483,647.
Product Product::Multiple(int multiple) const { return Clone(ToInt(static_cast<double>(amount) * multiple)); }

Product Product::Multiple(float multiple) const { return Clone(ToInt(static_cast<float>(amount) * multiple)); }

ClaimedProduct Product::CloneAsClaimed() const { return {quantity, amount, index, parameter, parameter2}; }

ClaimedProduct Product::ConvertRandom() const { return CloneAsClaimed(); }

ShopPrice Product::ToShopPrice(ShopStock pricePriceKey) const { return {*this, pricePriceKey}; }

std::string Product::GetString() const {
    // The index comes before the amount here, so 50 gold reads Gold-0-50-0-0.
    return fmt::format("{}-{}-{}-{}-{}", EnumName(quantity), index, amount, parameter, parameter2);
}

bool ClaimedProduct::IsVirtualItem() const {
    switch (quantity) {
        case Quantity::None:
        case Quantity::Gold:
        case Quantity::Diamond:
        case Quantity::Energy:
        case Quantity::Spin:
        case Quantity::Medal:
        case Quantity::Item:
        case Quantity::CustomProperty: return true;
        case Quantity::WatchAds:
        case Quantity::IapBuying:
        case Quantity::Subscription:
        case Quantity::Achievement:
        case Quantity::Quest:
        case Quantity::Free:
        case Quantity::SystemAction:
        case Quantity::GameAction:
        case Quantity::SystemGameAction:
        case Quantity::TutorialSkip: return false;
        // CustomProduct, CustomDailyProperty, CustomTimeTick, EquipData, EventItem, Stock and
        // Random end up here, as does a kind newly added to the enumeration until it gets a case
        // above.
        default: throw std::out_of_range("IsVirtualItem does not handle the kind " + EnumName(quantity));
    }
}

}  // namespace Orvik
